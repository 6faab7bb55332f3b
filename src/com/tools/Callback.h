#pragma once

#include "com/Platform.h"

#include <concepts>
#include <optional>

namespace com::tools {

/// How the toolkit tells an owner that something is over or was touched: a function, bound to a receiver and to extra
/// arguments. `Args` are what the notifier passes. The function takes those and then the bound ones, or the bound
/// ones alone. A default-made callback is none, and calling it does nothing.
template <class... Args>
class Callback {
    // A method takes its receiver first.
    template <class Function, class Receiver, class... Bound>
    static constexpr bool takes =
        std::is_member_function_pointer_v<Function>
            ? std::invocable<Function&, Receiver*, Args&..., Bound&...> ||
                  std::invocable<Function&, Receiver*, Bound&...>
            : std::invocable<Function&, Args&..., Bound&...> || std::invocable<Function&, Bound&...>;

public:
    Callback() = default;

    template <class Function>
    requires std::invocable<Function&, Args...> || std::invocable<Function&> Callback(Function function)
        : function_(bind(std::move(function))) {}

    /// `function` is a method of `receiver` or a lambda. Once a receiver that is a `Listener` is gone, nothing runs.
    template <class Function, class Receiver, class... Bound>
    requires takes<Function, Receiver, Bound...> Callback(Function function, Receiver* receiver, Bound... bound) {
        if constexpr (std::derived_from<Receiver, Listener>) receiver_ = receiver->watch();
        if constexpr (std::is_member_function_pointer_v<Function>)
            function_ = bind(std::bind_front(function, receiver), std::move(bound)...);
        else
            function_ = bind(std::move(function), std::move(bound)...);
    }

    explicit operator bool() const { return function_ != nullptr; }

    /// The function may replace or destroy this callback.
    void call(Args... args) const {
        if (receiver_ && receiver_->expired()) return;
        if (const auto running = function_) (*running)(args...);
    }

private:
    using Erased = std::function<void(Args...)>;

    template <class Function, class... Bound>
    static std::shared_ptr<const Erased> bind(Function function, Bound... bound) {
        return std::make_shared<const Erased>([=]([[maybe_unused]] Args... args) mutable {
            if constexpr (std::invocable<Function&, Args&..., Bound&...>)
                function(args..., bound...);
            else
                function(bound...);
        });
    }

    std::shared_ptr<const Erased> function_;
    std::optional<Listener::Watch> receiver_;
};

} // namespace com::tools
