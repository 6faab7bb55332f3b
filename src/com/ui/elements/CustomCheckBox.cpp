/*
 * Sets the flag and the frame together, and responds only after both, so the callback reads the
 * new state.
 */
#include "com/ui/elements/CustomCheckBox.h"

namespace com::ui::elements {

CustomCheckBox::CustomCheckBox(const Symbol& symbol) : CustomElement(symbol) {
    takePointer();
}

void CustomCheckBox::setSelected(bool selected) {
    selected_ = selected;
    gotoAndStop(selected ? 2 : 1);
}

void CustomCheckBox::toggle() {
    setSelected(!selected_);
    respond(*this);
}

} // namespace com::ui::elements
