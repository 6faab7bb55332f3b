#pragma once

#include "com/Platform.h"
#include "com/control/SelectButton.h"

namespace com::control {

/// The button of the shell and the hub: a press and a release on it select it. Its symbol may carry an `icon` of two
/// frames, which owners use as a toggle mark.
class BasicButton : public SelectButton {
public:
    explicit BasicButton(const Symbol& symbol);

    /// A disabled button ignores the pointer, and the pointer over it is no hand.
    void enableButton(bool enable = true);

private:
    bool heedsPointer() const override { return buttonEnabled_; }

    bool buttonEnabled_ = true;
};

} // namespace com::control
