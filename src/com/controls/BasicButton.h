#pragma once

#include "com/Platform.h"
#include "com/control/SelectButton.h"

namespace com::controls {

/// A button for fingers that slip: once it is pressed, a release anywhere selects it. Its symbol may carry a text
/// `numText` and the stars `star0` and `star1`.
class BasicButton : public control::SelectButton {
public:
    explicit BasicButton(const Symbol& symbol) : SelectButton(symbol) {}

    void buttonDown() override;
    void buttonUp() override;
    void cleanUp() override;

private:
    void stopAwaitingRelease();
};

} // namespace com::controls
