/*
 * Fetches the drawings that leaves show from the current runtime, so one must exist by then.
 * Pictures and text fetch theirs on first use and keep it; a shape does so when constructed.
 */
#include "platform/stage/Leaves.h"

#include "platform/stage/Runtime.h"

namespace platform {

const Drawing* Picture::drawing() const {
    if (!drawing_) drawing_ = runtime().drawings().picture(source_);
    return drawing_.get();
}

Shape::Shape(const Box& box) : drawing_(runtime().drawings().box(box)) {}

void TextField::setText(std::string text) {
    // Setting the same text again keeps the drawing already made.
    if (text == text_) return;
    text_ = std::move(text);
    drawing_.reset();
}

void TextField::setStyle(const TextStyle& style) {
    style_ = style;
    drawing_.reset();
}

double TextField::textWidth() const {
    return runtime().drawings().measure(text_, style_).width;
}

double TextField::textHeight() const {
    return runtime().drawings().measure(text_, style_).height;
}

const Drawing* TextField::drawing() const {
    if (!drawing_) drawing_ = runtime().drawings().text(text_, style_);
    return drawing_.get();
}

} // namespace platform
