/*
 * Routes the pointer's events to the hooks that derived elements override. `listenTo` subscribes
 * to an area, and each handler passes through `accept`, which turns the event away while the
 * element is disabled and otherwise consumes it before the hook runs.
 */
#include "com/ui/elements/CustomElement.h"

namespace com::ui::elements {

void CustomElement::cancelActive() {
    // The reference is weak, so an element that is gone, or was never set, is skipped.
    if (const auto element = activeElement.lock()) element->cancel();
}

void CustomElement::takePointer() {
    gotoAndStop(1);
    setHandCursor(true);
    setTakesChildrenInput(true);
    listenTo(*this);
}

void CustomElement::listenTo(Clip& area) {
    area.pointerOver.add(this, &CustomElement::onOver);
    area.pointerOut.add(this, &CustomElement::onOut);
    area.pointerDown.add(this, &CustomElement::onDown);
    area.pointerUp.add(this, &CustomElement::onUp);
}

bool CustomElement::accept(PointerEvent& event) const {
    if (!checkEnabled()) return false;
    event.consume();
    return true;
}

void CustomElement::onOver(PointerEvent& event) {
    if (accept(event)) entered();
}

void CustomElement::onOut(PointerEvent& event) {
    if (accept(event)) left();
}

void CustomElement::onDown(PointerEvent& event) {
    if (accept(event)) pressed();
}

void CustomElement::onUp(PointerEvent& event) {
    if (accept(event)) released(event);
}

} // namespace com::ui::elements
