#pragma once

#include "com/Platform.h"

namespace com::game {
class GlimmetInterface;
}

namespace com::phonics {

/// Shows one phoneme unit in the hand that the settings choose: frames 1 to 3 are print, precursive and cursive.
/// Its child `letter` has a labelled frame for each unit, holding the glyphs `letter0` to `letter2`. A glyph's frames
/// are its plain form, its variants and its capital.
class Letter : public Clip {
public:
    static constexpr int fullStopFrame = 4;
    /// The frame of `letter` that a unit without a glyph shows.
    static constexpr std::string_view blankLabel = "blank";

    explicit Letter(const Symbol& symbol) : Clip(symbol) {}

    /// `upperCase` asks for the capital of the unit's first letter; the case of `unit` itself is ignored.
    void setLetter(std::string_view unit, const game::GlimmetInterface& app, bool upperCase = false);
    void setFullStop() { gotoAndStop(fullStopFrame); }

    /// Marks the last letter of a word in a caption.
    void setSpaceAfter(bool spaceAfter) { spaceAfter_ = spaceAfter; }
    bool hasSpaceAfter() const { return spaceAfter_; }

    /// Moves it sideways so that its ink begins at `x` in its parent.
    void setLeftEdge(double x) { moveBy(x - bounds().x, 0); }

    /// Sets the glyphs on a frame of `letter` side by side, centred on its origin.
    static void spaceGlyphs(Clip& unit);

private:
    bool spaceAfter_ = false;
};

} // namespace com::phonics
