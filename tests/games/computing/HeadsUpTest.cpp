/*
 * Checks that no head touches a neck before it is dragged, and that the right one snaps into place
 * and plays its animation before the turn is won. The body's frame number picks out the head that
 * belongs to it.
 */
#include "support/TurnTest.h"

namespace com::games {
namespace {

class HeadsUp : public support::TurnTest {};

TEST_F(HeadsUp, NoHeadTouchesAnyNeckFromWhereItHangs) {
    begin("HeadsUp", HARD);
    Clip& body = scene().child("body");
    for (int animal = 1; animal <= body.totalFrames(); ++animal) {
        body.gotoAndStop(animal);
        for (const Clip* head : scene().series("head", 1))
            EXPECT_FALSE(head->overlaps(body.child("hitBox"))) << head->name() << " on body " << animal;
    }
}

TEST_F(HeadsUp, TheRightHeadSnapsIntoTheGapFromItsEdgeAndActsBeforeTheTurnEnds) {
    for (const auto& [level, label] : {std::pair{EASY, "anim1"}, {MEDIUM, "anim0"}}) {
        begin("HeadsUp", level);
        child().waitForStart();
        const Clip& body = scene().child("body");
        const Clip& head = scene().child(numbered("head", body.currentFrame()));
        const Point gap = body.child("item.gap").localToStage();
        // The head is let go 130 units to the right of the gap and must still end exactly in it.
        child().drag(head, gap + Point{130, 0});
        EXPECT_EQ(head.position(), gap);
        child().wait(12);
        EXPECT_EQ(head.currentLabel(), label);
        runOut();
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
    }
}

} // namespace
} // namespace com::games
