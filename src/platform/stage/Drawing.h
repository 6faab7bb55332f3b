#pragma once

#include "platform/stage/Colour.h"
#include "platform/stage/Geometry.h"

#include <memory>
#include <string>

namespace platform {

class Canvas;

/// A picture of the library: "folder/file" or "folder/file#part", with the colour that its `currentColor` stands for.
struct PictureName {
    std::string name;
    std::optional<Colour> colour;
};

/// A plain rectangle with rounded corners. Without a colour it is unseen, but still has a box and takes input.
struct Box {
    Rect rect;
    std::optional<Colour> colour;
    double radius = 0;
};

enum class Align { Left, Centre, Right };

/// How text is set. Its origin is on the baseline of the first line: at the left, centre or right as it is aligned.
struct TextStyle {
    double size = 48;
    Colour colour = 0x3B2A4D;
    bool bold = false;
    Align align = Align::Centre;
    double spacing = 0;
    /// The room that the field has. Only wrapping keeps the text inside it.
    double width = 0;
    double height = 0;
    bool wrap = false;
    /// The width of a line drawn round the letters.
    double outline = 0;
    Colour outlineColour = 0x3B2A4D;
};

/// What a leaf of the display tree shows. It never changes.
class Drawing {
public:
    virtual ~Drawing() = default;

    /// Equal for drawings that look the same.
    virtual std::uint64_t identity() const = 0;
    /// The box around the ink.
    virtual Rect bounds() const = 0;
    virtual bool contains(Point point) const = 0;
    /// Whether it shows nothing, as a hit area does. It can still serve as a mask.
    virtual bool blank() const { return false; }
    /// Whether it fills its box exactly.
    virtual bool rectangular() const { return false; }
    virtual void paint(Canvas& canvas) const = 0;
};

/// Where the stage gets its drawings. The graphics layer supplies it.
class Drawings {
public:
    virtual ~Drawings() = default;

    virtual std::shared_ptr<const Drawing> picture(const PictureName& picture) = 0;
    virtual std::shared_ptr<const Drawing> box(const Box& box) = 0;
    virtual std::shared_ptr<const Drawing> text(const std::string& text, const TextStyle& style) = 0;
    /// The box that the text's lines take up, by the letters' advances and not their ink.
    virtual Rect measure(const std::string& text, const TextStyle& style) = 0;
};

} // namespace platform
