/*
 * Keeps a signal's listeners and runs them in order. A removed slot is marked before it is erased,
 * so a dispatch walking its own copy of the list still sees the removal. Slots of destroyed owners
 * are told by their expired watch and swept out at the next removal or dispatch.
 */
#include "platform/base/Signal.h"

#include "platform/base/Trace.h"

#include <algorithm>

namespace platform {

Listener::Listener() : life_(std::make_shared<char>()) {}
Listener::~Listener() = default;

struct SignalBase::Slot {
    const Listener* owner;
    Listener::Watch life;
    MethodId method;
    Handler handler;
    bool removed = false;

    bool live() const { return !removed && !life.expired(); }
};

SignalBase::SignalBase() = default;

SignalBase::~SignalBase() {
    // Marks the slots too, so that a dispatch whose handler destroys the signal skips the rest.
    clear();
}

void SignalBase::addSlot(const Listener* owner, const MethodId& method, Handler handler) {
    // Only live slots count, since a new owner may have the address of a destroyed one.
    const auto same = [&](const auto& slot) { return slot->owner == owner && slot->method == method && slot->live(); };
    // A lambda's identifier is all zero, so lambdas are never taken for duplicates.
    if (method != MethodId{} && std::ranges::any_of(slots_, same)) return;
    slots_.push_back(std::make_shared<Slot>(Slot{owner, owner->watch(), method, std::move(handler)}));
}

void SignalBase::remove(const Listener* owner) {
    removeIf([&](const Slot& slot) { return slot.owner == owner; });
}

void SignalBase::removeSlot(const Listener* owner, const MethodId& method) {
    removeIf([&](const Slot& slot) { return slot.owner == owner && slot.method == method; });
}

void SignalBase::clear() {
    removeIf([](const Slot&) { return true; });
}

bool SignalBase::empty() const {
    return std::ranges::none_of(slots_, [](const auto& slot) { return slot->live(); });
}

void SignalBase::removeIf(const std::function<bool(const Slot&)>& condition) {
    for (const auto& slot : slots_) slot->removed = slot->removed || condition(*slot);
    std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
}

void SignalBase::dispatch(const void* arguments, const bool& stop) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
    // A handler may change the list or destroy this very signal, so only the copy is touched from here on.
    const auto slots = slots_;
    for (const auto& slot : slots)
        if (slot->live() && !stop) guarded([&] { slot->handler(arguments); });
}

} // namespace platform
