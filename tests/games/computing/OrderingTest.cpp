#include "com/games/computing/ICT_OrderHeight.h"
#include "players/Turn.h"
#include "support/TurnTest.h"

#include <algorithm>
#include <set>

namespace com::games {
namespace {

class Ordering : public support::TurnTest {
protected:
    Clip& slot(int index) { return scene().child(numbered("answer", index)); }

    Clip& creatureFor(int index) {
        const auto creatures = scene().series("creature");
        return **std::ranges::find(creatures, slot(index).currentFrame(), &Clip::currentFrame);
    }

    void fillRow() {
        for (int i = 0; i < 3; ++i) child().drag(creatureFor(i), slot(i).position());
    }
};

TEST_F(Ordering, TheEasyGiraffesStandInJustThreeLines) {
    const players::Simulation chance;
    std::set<std::vector<int>> lines;
    for (int i = 0; i < 200; ++i) lines.insert(ICT_OrderHeight::drawLine(EASY));
    EXPECT_EQ(lines, (std::set<std::vector<int>>{{7, 4, 1}, {7, 1, 4}, {4, 7, 1}}));
}

TEST_F(Ordering, ADropWithinReachFillsTheSlotAndAnyOtherGlidesHome) {
    const struct {
        const char* activity;
        Point offset;
        bool fills;
    } cases[] = {{"OrderHeight", {49, -49}, true}, {"OrderHeight", {0, 51}, false}, {"OrderHeight", {-51, 0}, false},
                 {"OrderSize", {-49, 59}, true},   {"OrderSize", {0, -39}, true},   {"OrderSize", {0, -41}, false},
                 {"OrderSize", {0, 61}, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.activity << ' ' << each.offset.x << ' ' << each.offset.y);
        begin(each.activity, EASY);
        child().waitForStart();
        Clip& creature = creatureFor(1);
        const Point home = creature.position();
        child().drag(creature, slot(1).position() + each.offset);
        child().wait(10);
        EXPECT_EQ(slot(1).visible(), each.fills);
        EXPECT_EQ(creature.visible() && creature.position() == home, !each.fills);
    }
}

TEST_F(Ordering, NeighboursDifferVisiblyAtEveryLevel) {
    for (const auto& [activity, body] :
         {std::pair{"OrderHeight", "computing/giraffes#body"}, {"OrderSize", "computing/owls#body"}})
        for (int level : {EASY, MEDIUM, HARD}) {
            begin(activity, level);
            const auto height = [&, name = body](int i) {
                return players::picturesIn(creatureFor(i), name).at(0)->stageBounds().height;
            };
            for (int i = 1; i < 3 + 2 * level; ++i)
                EXPECT_GT(std::max(height(i) / height(i - 1), height(i - 1) / height(i)), 1.1)
                    << activity << level << i;
        }
}

TEST_F(Ordering, TheOwlsCelebrateWithinAFourByThreeScreen) {
    for (int level : {EASY, MEDIUM, HARD}) {
        begin("OrderSize", level);
        child().waitForStart();
        const auto slots = scene().series("answer");
        for (int i = 0; i < std::ssize(slots); ++i) child().drag(creatureFor(i), slot(i).position());
        double left = 800, right = 0;
        while (turn().outcome() == players::Outcome::None && turn().frames() < players::Child::patience) {
            turn().step();
            for (const Clip* each : slots)
                for (const Picture* owl : players::picturesIn(*each, "computing/owls#")) {
                    left = std::min(left, owl->stageBounds().x);
                    right = std::max(right, owl->stageBounds().right());
                }
        }
        EXPECT_EQ(turn().outcome(), players::Outcome::Right);
        EXPECT_GE(left, 0) << level;
        EXPECT_LE(right, 800) << level;
    }
}

/// A child lets an owl go when it looks to be in its nest: standing in it, or held with its body over it. Either way
/// it lands, at every level and on both shapes of screen.
TEST(OwlsInNests, AnOwlLetGoWhereItLooksToSitInItsNestLands) {
    const auto middle = [](const Picture& picture) { return picture.stageBounds().centre(); };
    for (const PixelSize screen : {PixelSize{800, 600}, PixelSize{1067, 600}})
        for (int level : {EASY, MEDIUM, HARD})
            for (const bool standing : {true, false}) {
                players::Turn turn("OrderSize", level, {.screen = screen});
                players::Child child(turn, true, 1);
                child.waitForStart();
                std::vector<const Picture*> nests;
                for (const Picture* each : players::picturesIn(turn.activity(), "computing/owls#nest"))
                    if (each->source().name == "computing/owls#nest") nests.push_back(each);
                const auto slots = turn.activity().series("answer");
                for (int i = 0; i < std::ssize(slots); ++i) {
                    SCOPED_TRACE(testing::Message() << screen.width << " level " << level << " nest " << i
                                                    << (standing ? " standing" : " held over"));
                    const Clip& slot = *slots[i];
                    const Picture& nest = **std::ranges::min_element(nests, {}, [&](const Picture* each) {
                        return std::abs(middle(*each).x - slot.localToStage().x);
                    });
                    const auto creatures = turn.activity().series("creature");
                    const Clip& owl = **std::ranges::find(creatures, slot.currentFrame(), &Clip::currentFrame);
                    const Rect body = players::picturesIn(owl, "computing/owls#body").at(0)->stageBounds();
                    const Point origin = owl.localToStage();
                    // Its feet in the middle of the nest, or the middle of its body there.
                    const Point aim = standing ? Point{body.centre().x, body.bottom()} : body.centre();
                    child.drag(owl, middle(nest) + origin - aim);
                    child.wait(2);
                    EXPECT_TRUE(slot.visible());
                }
            }
}

TEST_F(Ordering, OnlyTheOwlsCanBeTakenUnderTheCover) {
    for (const std::string activity : {"OrderHeight", "OrderSize"}) {
        begin(activity, EASY);
        child().drag(creatureFor(0), slot(0).position());
        EXPECT_EQ(slot(0).visible(), activity == "OrderSize");
    }
}

TEST_F(Ordering, EachOfTheOwlsCelebrationsSoundsItsCuesOnce) {
    using Cues = std::vector<std::string>;
    std::set<Cues> heard;
    for (int seed = 1; seed <= 15; ++seed) {
        begin("OrderSize", EASY, seed);
        fillRow();
        runOut();
        Cues cues;
        for (const Sound& sound : child().heard())
            if (sound.name().starts_with("snd_")) cues.push_back(sound.name());
        heard.insert(cues);
    }
    EXPECT_EQ(heard, (std::set<Cues>{{"snd_jump"}, {"snd_gen1", "snd_gen2"}, {"snd_woo"}}));
}

} // namespace
} // namespace com::games
