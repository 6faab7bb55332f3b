#pragma once

#include "com/Platform.h"
#include "com/customEvents/CustomEvent.h"

#include <map>

namespace com::customEvents {

/// Something that sends `CustomEvent`s. Listen with `source.on(CustomEvent::SHAKE).add(this, &Owner::shaken)`.
class EventSource {
public:
    Signal<const CustomEvent&>& on(std::string_view type) { return signals_[std::string(type)]; }
    void dispatchEvent(const CustomEvent& event) { on(event.type).emit(event); }

private:
    std::map<std::string, Signal<const CustomEvent&>> signals_;
};

} // namespace com::customEvents
