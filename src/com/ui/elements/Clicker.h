#pragma once

#include "com/Platform.h"

namespace com::ui::elements {

/// The click that buttons make. Each plays on a channel of its own, so quick ones overlap.
class Clicker {
public:
    static constexpr std::string_view SOUND = "ClickSound";

    void click() const { mixer().play(sound_); }

private:
    Sound sound_ = mixer().sound(SOUND);
};

} // namespace com::ui::elements
