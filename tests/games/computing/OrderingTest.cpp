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

/// Where a child lets a creature go, from where it would stand in its own place: across, in halves of the width of
/// what is drawn of the place, and in stage units; up and down, in stage units.
struct LetGo {
    double across;
    Point by;
    bool taken;
};

/// Around its place, over it from edge to edge and near enough to look as if it stands in it, and then plainly above,
/// below and beside it.
std::vector<LetGo> letGoes() {
    std::vector<LetGo> all;
    for (const double across : {-0.95, -0.5, 0.0, 0.5, 0.95})
        for (const double down : {-30, -15, 0, 15, 30}) all.push_back({across, {0, down}, true});
    for (const Point away : {Point{0, -60}, Point{0, 70}, Point{-60, 0}, Point{60, 0}}) all.push_back({0, away, false});
    return all;
}

bool near(const Rect& a, const Rect& b) {
    constexpr double by = 6;
    return std::abs(a.x - b.x) < by && std::abs(a.y - b.y) < by && std::abs(a.right() - b.right()) < by &&
           std::abs(a.bottom() - b.bottom()) < by;
}

/// Whatever a creature's size, at every level and on both shapes of screen, its place takes it when it looks to stand
/// there, shows it where it was let go, and leaves it when it is plainly elsewhere. A place reaches only so far to
/// either side, and over the rest of a wide one the creature flies home; but no other place takes a creature let go
/// anywhere over its own, which would lose the turn.
TEST(Places, TakeEveryCreatureThatLooksToStandInItAndNoOther) {
    const struct {
        const char* activity;
        const char* body;
        const char* place;
        /// A creature stands in its place with its feet this far down the place's picture, as a share of its height.
        double feet;
        /// All that a child sees of the place, straw and all, from edge to edge.
        const char* rim;
    } kinds[] = {{"OrderSize", "computing/owls#body", "computing/owls#nest-back", 1, "computing/owls#nest"},
                 {"OrderHeight", "computing/giraffes#body", "computing/giraffes#mat", 0.5, "computing/giraffes#mat"}};
    /// A place takes a creature let go less than this far to either side of it.
    constexpr double reach = 50;
    const auto bodyOf = [](const Clip& clip, const char* body) {
        return players::picturesIn(clip, body).at(0)->stageBounds();
    };
    for (const auto& kind : kinds)
        for (const PixelSize screen : {PixelSize{800, 600}, PixelSize{1067, 600}})
            for (int level : {EASY, MEDIUM, HARD})
                for (int i = 0; i < 3 + 2 * level; ++i)
                    for (const LetGo& letGo : letGoes()) {
                        SCOPED_TRACE(testing::Message()
                                     << kind.activity << ' ' << screen.width << " level " << level << " place " << i
                                     << " across " << letGo.across << " by " << letGo.by.x << ',' << letGo.by.y);
                        players::Turn turn(kind.activity, level, {.screen = screen});
                        players::Child child(turn, true, 1);
                        child.waitForStart();
                        const auto placesOf = [&](const char* name) {
                            std::vector<Rect> places;
                            for (const Picture* each : players::picturesIn(turn.activity(), name))
                                if (each->source().name == name) places.push_back(each->stageBounds());
                            std::ranges::sort(places, {}, &Rect::x);
                            return places;
                        };
                        const std::vector<Rect> places = placesOf(kind.place);
                        const std::vector<Rect> rims = placesOf(kind.rim);
                        std::vector<Clip*> slots = turn.activity().series("answer");
                        std::ranges::sort(slots, {}, &Clip::x);
                        ASSERT_EQ(places.size(), slots.size());
                        ASSERT_EQ(rims.size(), slots.size());
                        const Clip& slot = *slots[i];
                        const auto creatures = turn.activity().series("creature");
                        const Clip& creature = **std::ranges::find(creatures, slot.currentFrame(), &Clip::currentFrame);
                        const Rect& place = places[i];
                        const Point seat{place.centre().x, place.y + place.height * kind.feet};
                        const Point to = seat + letGo.by + Point{letGo.across * rims[i].width / 2, 0};
                        const Rect body = bodyOf(creature, kind.body);
                        const Point move = to - Point{body.centre().x, body.bottom()};
                        const Point letGoAt = creature.localToStage() + move;
                        bool lost = false;
                        try {
                            child.drag(creature, letGoAt);
                            child.wait(2);
                        } catch (const players::Child::TurnOver&) {
                            lost = true;
                        }
                        const bool reached = std::abs(letGoAt.x - slot.localToStage().x) < reach;
                        EXPECT_EQ(slot.visible(), letGo.taken && reached);
                        EXPECT_FALSE(letGo.taken && lost);
                        // Let go just where it stands there, it does not jump.
                        if (letGo.across == 0 && letGo.by == Point{} && slot.visible()) {
                            const Rect bodyLetGo{body.x + move.x, body.y + move.y, body.width, body.height};
                            EXPECT_TRUE(near(bodyOf(slot, kind.body), bodyLetGo));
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
