#include "players/Reading.h"
#include "players/literacy/HeldWord.h"
#include "support/TurnTest.h"

namespace com::games {
namespace {

class ReadFeed : public support::TurnTest {};

TEST_F(ReadFeed, OnlyAHeldPictureAnswersAndTheTurnIsWonWhenTheMonsterHasEaten) {
    // Where the dog will hold its picture up, pressed while it is still rummaging.
    begin("ReadFeed", HARD);
    child().waitUntil([&] { return scene().find("creature0.item0") != nullptr; });
    const Point held = players::touchPoint(scene().child("creature0.item0")).value();
    begin("ReadFeed", HARD);
    child().waitForStart();
    child().tap(held);
    EXPECT_EQ(app().playRes, app().undecided);

    child().waitUntil([&] { return scene().find("creature1.item0") != nullptr; });
    const std::string word = players::readingOf(scene().child("board"));
    const bool dogHasIt = players::heldBy(scene().child("creature0")) == word;
    child().tap(scene().child(dogHasIt ? "creature0.item0" : "creature1.item0"));
    EXPECT_EQ(app().playRes, app().right);
    child().tap(scene().child(dogHasIt ? "creature1.item0" : "creature0.item0"));
    EXPECT_EQ(app().playingGame, app().undecided);

    Clip& monster = scene().child("monster");
    child().waitUntil([&] { return monster.currentLabel() == "eat" && monster.playing(); });
    const int eating = monster.frameOf("eat_f") - monster.currentFrame();
    EXPECT_GE(runOut(), eating);
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
