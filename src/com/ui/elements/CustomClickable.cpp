/*
 * Responds to a release through the shift callback once one has been set, and otherwise through
 * the element's own callback.
 */
#include "com/ui/elements/CustomClickable.h"

namespace com::ui::elements {

CustomClickable::CustomClickable(const Symbol& symbol) : CustomElement(symbol) {
    takePointer();
}

void CustomClickable::setEnabled(bool enabled) {
    CustomElement::setEnabled(enabled);
    setHandCursor(enabled);
}

void CustomClickable::released(const PointerEvent& event) {
    if (shiftCallback_)
        shiftCallback_->call(*this, event.shiftKey);
    else
        respond(*this);
}

} // namespace com::ui::elements
