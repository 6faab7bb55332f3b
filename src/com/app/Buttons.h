#pragma once

#include "com/control/BasicButton.h"

namespace com::app {

/// Makes the select button at `path` sound "Click" and call a method of `owner`. Doing so again adds nothing.
template <class Owner, class Method>
control::BasicButton& wireButton(const Clip& holder, std::string_view path, Owner* owner, Method method) {
    auto& button = holder.child<control::BasicButton>(path);
    button.setSound("Click");
    button.select.add(owner, method);
    return button;
}

/// Takes every listener off the select button at `path`, for good. A missing one is skipped.
inline void retireButton(const Clip& holder, std::string_view path) {
    if (auto* button = holder.find<control::BasicButton>(path)) {
        button->select.clear();
        button->cleanUp();
    }
}

} // namespace com::app
