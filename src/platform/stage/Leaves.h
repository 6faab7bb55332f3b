#pragma once

#include "platform/stage/Drawing.h"
#include "platform/stage/Node.h"

namespace platform {

/// A picture of the library in the display tree. Its file is read only when it is first measured or drawn.
class Picture : public Node {
public:
    explicit Picture(PictureName source) : source_(std::move(source)) {}

    const PictureName& source() const { return source_; }
    const Drawing* drawing() const override;

private:
    PictureName source_;
    mutable std::shared_ptr<const Drawing> drawing_;
};

/// A plain rectangle in the display tree: a bar, a shade, a mask or an unseen hit area.
class Shape : public Node {
public:
    explicit Shape(const Box& box);

    const Drawing* drawing() const override { return drawing_.get(); }

private:
    std::shared_ptr<const Drawing> drawing_;
};

/// Text that code can change and measure.
class TextField : public Node {
public:
    explicit TextField(std::string text = {}, const TextStyle& style = {}) : text_(std::move(text)), style_(style) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setNumber(int number) { setText(std::to_string(number)); }
    const TextStyle& style() const { return style_; }
    void setStyle(const TextStyle& style);

    /// The room that the lines take, by the letters' advances. `width` and `height` go by the ink.
    double textWidth() const;
    double textHeight() const;

    const Drawing* drawing() const override;

private:
    bool covers(Point local) const override { return localBounds().contains(local); }

    std::string text_;
    TextStyle style_;
    mutable std::shared_ptr<const Drawing> drawing_;
};

} // namespace platform
