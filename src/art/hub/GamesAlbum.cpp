/*
 * Draws the games cupboard, the buttons that fill it and the small consoles on them. Every button
 * carries a console for every level, one to a frame and labelled with the game's name, so a single
 * button design serves the whole list. The album itself holds an empty `gameList` behind a window,
 * and the buttons are registered as a separate catalogue entry to be put into it. The window and
 * the console are shared with other screens through the header.
 */
#include "art/hub/GamesAlbum.h"

#include "art/Catalogue.h"
#include "art/hub/Panels.h"
#include "com/hub/GamesAlbum.h"

namespace art::hub {
namespace {

using com::hub::GameList;

constexpr Rect screenArea = Rect::around(consoleCentre, 140, 138);

// The activity's name decides the catalogue name of its icon, so a new level needs an entry spelt
// exactly so.
Art iconOf(const com::hub::LevelEntry& row) {
    return std::string(row.gameName) + "Icon";
}

/// Frame 1 is empty, so that making a button does not make an icon only to throw it away.
Symbol everyConsole() {
    Symbol consoles = Symbol().stopAt(1);
    // The first level is on frame 2, the second on frame 3 and so on. Going by the label saves
    // callers from relying on that order.
    for (int frame = 2; const com::hub::LevelEntry& row : com::hub::levels()) {
        consoles.label(frame, row.gameName).place(console(row), on(frame));
        ++frame;
    }
    return consoles;
}

Symbol gameButton() {
    constexpr Pose tick = at(218, 120);
    // Only the console sinks by 6 on the pressed frame. The hit area stays where it is, so the
    // edge of a button does not slip from under the pointer.
    const Move pressed = between(GameList::pressedFrame, GameList::pressedFrame, [](int) { return at(0, 6); });
    const Option locked = on(GameList::lockedFrame);
    // The locked frame lays a dark box over the screen and a grey case over the coloured one, then
    // the padlock. The star, circle and tick start hidden and lie above all of it.
    return Symbol()
        .stopAt(1)
        .place(hitArea({0, 0, 256, 168}))
        .child("game", everyConsole(), pressed)
        .place(box(screenArea, colour::ink, 12), Pose{}.faded(0.62), locked)
        .place(picture("hub/menu/games#console", 0xB9BDD0), locked)
        .place("hub/menu/games#padlock", at(consoleCentre), locked)
        .child("star", picture("hub/menu/buttons#smiling-star", colour::yellow), at(228, 20).scaled(0.7).turned(12),
               hidden)
        .child("tickCircle", picture("hub/menu/games#tick-circle", colour::paper), tick.scaled(1.15), hidden)
        .child("gameTick", choices({verdict(true), verdict(false)}), tick, hidden);
}

Symbol gamesAlbum() {
    constexpr Rect inside{76, 106, 608, 376};
    // It reaches well above the cupboard, so that nothing under it can be pressed even while it slides.
    return Symbol()
        .place(hitArea({-320, -660, 1440, 1300}))
        .place("hub/menu/games#cupboard")
        .place(text("Games", heading(44)), at(380, 69))
        .child("gameLog", text("", heading(28)), at(380, 525))
        .place(listWindow(inside, 120))
        .child("gamesShine", "hub/menu/games#shine", at(74, 104), decor)
        .child("star0", honourStar(), at(206, 54).scaled(0.8), decor)
        .child("star1", honourStar(), at(554, 54).scaled(0.8), decor)
        .child("scrollLeft", arrowButton(-1, colour::green), at(36, 290))
        .child("scrollRight", arrowButton(1, colour::green), at(724, 290))
        .child("closeGames", backButton(), at(52, 54));
}

const Entry buttonEntry("GameButton", gameButton);
const Entry albumEntry("GamesAlbum", gamesAlbum);

} // namespace

Colour subjectColour(com::hub::Subject subject) {
    // The order must follow that of the Subject values. A value past the third makes at() throw
    // instead of reading beyond the array.
    return std::array{colour::orange, colour::green, colour::purple}.at(static_cast<std::size_t>(subject));
}

Symbol console(const com::hub::LevelEntry& row) {
    // The mask and icon have a symbol of their own, so that the mask trims the icon alone. The
    // icon is fitted by width, and the case goes on last to frame its edges.
    const Symbol screen = Symbol()
                              .place(hitArea(screenArea), asMask)
                              .place(iconOf(row), at(consoleCentre).scaled(screenArea.width / iconArea.width));
    return Symbol().place(screen).place(picture("hub/menu/games#console", subjectColour(row.subject)));
}

Symbol listWindow(const Rect& window, double listY) {
    // The drag box lies under the list, so whatever is put into the list comes before it under the
    // pointer.
    return Symbol()
        .place(hitArea(window), asMask)
        .child("gamesDragBox", hitArea(window))
        .child("gameList", Symbol(), at(0, listY));
}

} // namespace art::hub
