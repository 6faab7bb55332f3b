#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

namespace platform {

/// The base of any object that listens to a signal: its listeners end with it.
class Listener {
public:
    /// Expires when the listener is destroyed.
    using Watch = std::weak_ptr<const void>;

    Listener();
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    Watch watch() const { return life_; }

private:
    std::shared_ptr<const void> life_;
};

/// The bookkeeping that all signals share, kept out of the template so that they stay cheap to compile.
class SignalBase {
public:
    SignalBase();
    ~SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    /// Removes every listener that this owner added.
    void remove(const Listener* owner);

    template <class Owner, class Method>
    void remove(const Owner* owner, Method method) {
        removeSlot(owner, identify(method));
    }

    void clear();
    bool empty() const;

protected:
    /// The bytes of a member-function pointer; all zero for a lambda.
    using MethodId = std::array<char, 2 * sizeof(void*)>;
    using Handler = std::function<void(const void* arguments)>;

    template <class Method>
    static MethodId identify(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof method);
        return id;
    }

    void addSlot(const Listener* owner, const MethodId& method, Handler handler);
    void removeSlot(const Listener* owner, const MethodId& method);
    void dispatch(const void* arguments, const bool& stop);

private:
    struct Slot;
    void removeIf(const std::function<bool(const Slot&)>& condition);

    std::vector<std::shared_ptr<Slot>> slots_;
};

/// An event that objects listen to. Listeners run in the order they were added; one added during a dispatch waits
/// for the next, one removed never runs, and an error in one does not stop the others.
template <class... Args>
class Signal : public SignalBase {
public:
    /// Adds a method of `owner` or a lambda, taking the signal's arguments or none. Adding a method twice adds nothing.
    template <class Owner, class Function>
    void add(Owner* owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            addSlot(owner, identify(function), [owner, function](const void* arguments) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>)
                    std::apply([&](auto&... each) { (owner->*function)(each...); }, unpack(arguments));
                else
                    (owner->*function)();
            });
        } else {
            addSlot(owner, {}, [function = std::move(function)]([[maybe_unused]] const void* arguments) mutable {
                if constexpr (std::is_invocable_v<Function, Args...>)
                    std::apply(function, unpack(arguments));
                else
                    function();
            });
        }
    }

    void emit(Args... args) { emitUntil(false, args...); }

    /// Emits, passing over the remaining listeners once one of them has set `stop`.
    void emitUntil(const bool& stop, Args... args) {
        const Packed arguments(args...);
        dispatch(&arguments, stop);
    }

private:
    using Packed = std::tuple<Args&...>;
    static const Packed& unpack(const void* arguments) { return *static_cast<const Packed*>(arguments); }
};

} // namespace platform
