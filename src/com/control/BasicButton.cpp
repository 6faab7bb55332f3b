/*
 * Selects on the clip's own `click`, and adds an enabled flag that the base consults through
 * `heedsPointer`.
 */
#include "com/control/BasicButton.h"

namespace com::control {

BasicButton::BasicButton(const Symbol& symbol) : SelectButton(symbol) {
    click.add(this, &BasicButton::buttonUp);
}

void BasicButton::enableButton(bool enable) {
    buttonEnabled_ = enable;
    setHandCursor(enable && active());
    showState(enable ? normalFrame : disabledFrame);
}

} // namespace com::control
