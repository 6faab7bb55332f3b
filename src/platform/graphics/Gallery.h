#pragma once

#include "platform/stage/Drawing.h"

#include <map>
#include <set>
#include <vector>

namespace platform {

class SvgSheet;
class Typesetter;

/// Makes the stage's drawings from SVG files and Andika. It keeps the pictures it has read, and holds nothing of a
/// run, so one gallery can serve many runtimes.
class Gallery : public Drawings {
public:
    /// Throws when the font is missing.
    explicit Gallery(std::string picturesFolder, const std::string& fontFolder = defaultFontFolder());
    ~Gallery() override;

    static std::string defaultFontFolder();

    /// A picture that cannot be read is told of once and stands empty, with no box and no shape.
    std::shared_ptr<const Drawing> picture(const PictureName& picture) override;
    std::shared_ptr<const Drawing> box(const Box& box) override;
    std::shared_ptr<const Drawing> text(const std::string& text, const TextStyle& style) override;
    Rect measure(const std::string& text, const TextStyle& style) override;

private:
    const SvgSheet& sheet(const std::string& file, std::optional<Colour> colour);
    std::shared_ptr<const Drawing> keep(std::shared_ptr<const Drawing> drawing);

    std::string folder_;
    std::unique_ptr<Typesetter> typesetter_;
    /// The few files read last, newest at the back: a scene asks for one sheet's parts together.
    std::vector<std::unique_ptr<SvgSheet>> sheets_;
    std::map<std::uint64_t, std::shared_ptr<const Drawing>> drawings_;
    std::size_t sweepAt_;
    /// What could not be read, each told of once: whole files, and the pictures that stand empty for them or for a
    /// part that is not there.
    std::set<std::string> unreadableFiles_;
    std::map<std::uint64_t, std::shared_ptr<const Drawing>> unreadable_;
    std::set<std::string, std::less<>> told_;
};

} // namespace platform
