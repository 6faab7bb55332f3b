/*
 * Draws the panel where subjects are switched on and off, and hands it to the catalogue under its
 * name. Each of its three toggles is a clip holding an on face and an off face, shown on the
 * frames that `SubjectsPanel` defines, so changing a toggle's look means moving it to another
 * frame.
 */
#include "art/Catalogue.h"
#include "art/hub/GamesAlbum.h"
#include "art/hub/Panels.h"
#include "com/hub/MenuPanel.h"

namespace art::hub {
namespace {

using com::hub::Subject;
using com::hub::SubjectsPanel;

/// Three toy bricks, one on top of the other two.
Symbol bricks(std::string_view faces) {
    // The first face goes on the top brick and the next two go below, left and right: "abc" puts a
    // over b and c. `faces` must hold at least three characters, as indexing a string view is not
    // checked.
    constexpr std::array poses{at(0, -40).turned(-5), at(-38, 32), at(38, 32)};
    constexpr std::array colours{colour::pink, colour::yellow, colour::lighter(colour::blue)};
    return Symbol().repeat(3, [&](Symbol& pile, int i) {
        pile.place(board(Rect::around({}, 62, 60), colours[i], 12).place(text({faces[i]}, heading(50)), at(0, 17)),
                   poses[i]);
    });
}

Symbol subjectToggle(Subject subject, const std::string& name, const Art& emblem) {
    constexpr Rect card = Rect::around({}, 208, 270);
    // Both states share this drawing and differ in the card's colour, so their layouts cannot
    // drift apart.
    const auto face = [&](Colour colour) {
        return board(card, colour)
            .place(box(Rect::around({0, -32}, 184, 182), colour::paper, 20))
            .place(emblem, at(0, -32))
            .place(text(name, outlined(32)), at(0, 98));
    };
    constexpr Pose mark = at(0, 148).scaled(0.8);
    // The on face fills the frames from `onFrame` up to the one before `offFrame`, so the two
    // never show together.
    const Option whileOn = during(SubjectsPanel::onFrame, SubjectsPanel::offFrame - 1);
    const Option whileOff = on(SubjectsPanel::offFrame);
    return Symbol()
        .stopAt(1)
        .place(face(subjectColour(subject)), whileOn)
        .place(verdict(true), mark, whileOn)
        .place(face(colour::slate), Pose{}.scaled(0.94), tinted(0xDDE4F0, 0.6), whileOff)
        .place(verdict(false), mark, whileOff);
}

Symbol subjectsPanel() {
    return Symbol()
        .stopAt(1)
        .lastFrame(2)
        .place(shade())
        .place(board({36, 104, 728, 430}, colour::cream, 36))
        .place(titleBoard("Subjects", 260), at(400, 100))
        .place(text("Choose what to practise. At least one stays on.", caption(22)), at(400, 172))
        .child("range0", subjectToggle(Subject::LIT, "Literacy", bricks("abc")), at(166, 334))
        .child("range1", subjectToggle(Subject::NUM, "Numeracy", bricks("123")), at(400, 334))
        .child("range2", subjectToggle(Subject::ICT, "Computing", "hub/menu/buttons#computer"), at(634, 334))
        .child("closeButton", backButton(), closeButtonPose());
}

// Passes the function itself, not a finished symbol. The object is at namespace scope and is
// constructed during static initialisation.
const Entry entry("SubjectsPanel", subjectsPanel);

} // namespace
} // namespace art::hub
