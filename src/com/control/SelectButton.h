#pragma once

#include "com/Platform.h"

namespace com::control {

/// What the push buttons share: a pressed look, a sound, and the clip's `select` signal when they are chosen. The
/// subclass decides what ends a press.
class SelectButton : public Clip {
public:
    static constexpr int normalFrame = 1;
    static constexpr int pressedFrame = 3;
    static constexpr int disabledFrame = 4;

    /// The library sound that a press starts; without one the button is silent. "Click" plays to its end, and any
    /// other only until the button is selected.
    void setSound(std::string_view name);

    /// An inactive button still takes the pointer but does nothing, and leaves its frame to its owner.
    bool active() const { return buttonActive_; }
    void setActive(bool active);
    /// Only while active. A look that the symbol lacks is shown as the normal one.
    void showState(int frame);

    virtual void buttonDown();
    virtual void buttonUp();
    void buttonOver();
    void buttonOut();

    /// Stops listening to the pointer and drops the sound.
    virtual void cleanUp();

protected:
    explicit SelectButton(const Symbol& symbol);

private:
    virtual bool heedsPointer() const { return true; }

    bool buttonActive_ = true;
    std::optional<Sound> soundObject_;
    SoundChannel soundChannel_;
};

} // namespace com::control
