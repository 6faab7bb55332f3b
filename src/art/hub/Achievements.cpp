/*
 * Draws one table of badges in two ways: as a panel of tiles and as a popup with a face for each
 * badge. Both walk the table in order, so a badge's place in it is its number in the panel's tick
 * names and among the popup's choices. In the panel each badge has a faded tile with a coloured
 * twin over it, and only the twin has a name, so a win is shown or hidden through that child
 * alone.
 */
#include "art/hub/Achievements.h"

#include "art/Catalogue.h"
#include "art/hub/Panels.h"
#include "com/hub/Progress.h"

namespace art::hub {
namespace {

using com::hub::achievementNum;

struct Badge {
    const char* emblem;
    Colour colour;
    const char* firstLine;
    const char* secondLine;
};

// The order is the numbering, so a badge inserted in the middle renumbers those after it. The size
// comes from achievementNum: a shorter list would still compile and leave null strings, from which
// rosette and tile would build a std::string.
constexpr std::array<Badge, achievementNum> badges{{
    {"balloon", colour::blue, "Pop a bonus", "balloon"},
    {"star", colour::blue, "Win", "10 stars"},
    {"two-stars", colour::blue, "Win", "50 stars"},
    {"three-stars", colour::blue, "Win", "100 stars"},
    {"shooting-star", colour::purple, "Win", "500 stars"},
    {"silver-cup", colour::purple, "50 stars", "in one go"},
    {"gold-cup", colour::purple, "100 stars", "in one go"},
    {"lightning", colour::purple, "Answer in", "a flash"},
    {"key", colour::green, "Unlock", "5 games"},
    {"open-lock", colour::green, "Unlock", "10 games"},
    {"chest", colour::green, "Unlock", "every game"},
    {"crown", colour::green, "Each game", "10 times"},
    {"sticker", colour::red, "Collect", "10 stickers"},
    {"stickers", colour::red, "Collect", "30 stickers"},
    {"book", colour::red, "Collect", "70 stickers"},
    {"gold-book", colour::red, "Collect all", "100 stickers"},
}};

Symbol rosette(const Badge& badge) {
    return Symbol()
        .place(picture("hub/menu/badges#rosette", badge.colour))
        .place(std::string("hub/menu/badges#") + badge.emblem);
}

Symbol words(const Badge& badge, double size) {
    return Symbol()
        .place(text(badge.firstLine, heading(size)), at(0, -0.2 * size))
        .place(text(badge.secondLine, heading(size)), at(0, 0.95 * size));
}

Symbol tile(const Badge& badge, bool won) {
    constexpr Rect area = Rect::around({}, 182, 112);
    // The ground is also the tint laid on an unwon rosette, at 0.68, so the badge seems to sink
    // into its tile. A won one gets a tint of 0 and keeps its full colour.
    const Colour ground = won ? colour::lighter(badge.colour, 0.75) : 0xF3E9D6;
    Symbol tile =
        Symbol()
            .place(box(area, ground, 18))
            .place(rosette(badge), at(0, -18).scaled(0.7), tinted(ground, won ? 0 : 0.68))
            .place(text(std::string(badge.firstLine) + ' ' + badge.secondLine, {.size = 15, .bold = won}), at(0, 46));
    if (won) tile.place(verdict(true), at(60, -22).scaled(0.45));
    return tile;
}

Symbol achievementPanel() {
    Symbol panel = Symbol()
                       .stopAt(1)
                       .lastFrame(2)
                       .place(shade())
                       .place(board({12, 56, 776, 528}))
                       .place(titleBoard("Achievements", 320), at(400, 48));
    // A tick is the whole tile in its colours, laid over the faded one.
    for (int num = 0; num < achievementNum; ++num) {
        // Badge 6 stands in column 2 of row 1, counting from 0. Four rows are spread, so 16 badges
        // fill the grid.
        const Pose pose = at(spread(num % 4, 4, 189), spread(num / 4, 4, 119, 336));
        panel.place(tile(badges[num], false), pose).child(numbered("tick", num), tile(badges[num], true), pose);
    }
    return panel.child("closeButton", backButton(), closeButtonPose());
}

const Entry entry("AchievementPanel", achievementPanel);

} // namespace

Symbol achievementPopup() {
    std::vector<Art> faces;
    for (const Badge& badge : badges)
        faces.emplace_back(
            Symbol().place(rosette(badge), at(-236, 38).scaled(0.72)).place(words(badge, 21), at(-126, 37)));
    return controlStrip().place("hub/menu/badges#plate", at(-137, 37)).child("popup", choices(faces));
}

} // namespace art::hub
