#pragma once

#include "art/Moves.h"
#include "art/Palette.h"
#include "platform/stage/Viewport.h"

/// The artwork: what stands where on which frame. A symbol is a function that returns a `Symbol`:
///
///     Symbol pond() {
///         return Symbol::of<CustomMovieClip>()
///             .segment(2, 13, "dive")
///             .place("numeracy/pond#water", decor)
///             .child("frog", "things/words/frog", at(0, -20).scaled(0.8), fly(2, 9, {90, 20}, 70), during(1, 9))
///             .place(effects::puff(), at(90, 0), from(9))
///             .sound(9, "splash");
///     }
namespace art {

/// A picture with its `currentColor` set. Without a colour, the name alone will do.
Art picture(std::string name, Colour colour);
Art box(const Rect& rect, Colour colour, double radius = 0);
/// Unseen, but touchable. It also serves as a mask.
Art hitArea(const Rect& rect);
/// The same, centred on the origin.
Art hitArea(double width, double height);
Art text(std::string words, const TextStyle& style = {});

// What can be said of a placement, besides its pose and its moves. Without a span it lasts the whole timeline.
Option during(int first, int last);
Option from(int first);
Option on(int frame);
/// Lets the pointer through.
extern const Option decor;
/// Starts hidden, until code shows it.
extern const Option hidden;
/// Turned as one picture, rather than part by part.
extern const Option drawnWhole;
/// Turns freely, as a flung star does, and is drawn afresh at each angle.
extern const Option tumbling;
/// A picture or box through which everything else in the symbol is seen and touched.
extern const Option asMask;
/// Looks the same turned by this many degrees about its origin, as a five-pointed star does by 72: kept at the angles
/// it comes back to, even in something that tumbles.
Option alikeEvery(double degrees);
Option stoppedAt(int frame);
/// Starts a loop part of the way through, so that neighbours do not move in step.
Option startingAt(int frame);
Option tinted(Colour colour, double strength);

/// A clip of its own that repeats for ever, whatever the timeline that places it is doing.
template <class... Options>
Symbol looping(int frames, const Art& art, const Options&... options) {
    return Symbol().lastFrame(frames).place(art, options...);
}

/// A clip of its own that plays once from when it appears, and stays as it ends.
template <class... Options>
Symbol once(int frames, const Art& art, const Options&... options) {
    return looping(frames, art, options...).stopAt(frames);
}

Symbol bobbing(const Art& art, double height = 4, int period = 24);
Symbol swaying(const Art& art, double degrees = 3, int period = 24);
Symbol breathing(const Art& art, int period = 24);
Symbol spinning(const Art& art, int period);
/// Wanders slowly to either side, as a cloud does.
Symbol drifting(const Art& art, double distance = 20, int period = 240);

/// One frame for each picture, stopped on the first, for code to choose from.
Symbol choices(const std::vector<Art>& pictures);
/// The pictures in turn, over and over, each held for so many frames.
Symbol flipbook(const std::vector<Art>& pictures, int hold = 1);

/// The x of the `index`th of `count` things spaced evenly about `centre`.
constexpr double spread(int index, int count, double spacing, double centre = 400) {
    return centre + (index - (count - 1) / 2.0) * spacing;
}

/// A fixed number from -1 to 1 for each index and salt: irregularity that is the same in every run.
double jitter(int index, int salt = 0);

} // namespace art
