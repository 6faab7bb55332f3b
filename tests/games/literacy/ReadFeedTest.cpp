/*
 * Plays a turn in which a dog and a cat hold up pictures for a written word, and draws many
 * questions to see which pairs they hold. The turn test separates two results: playRes changes
 * with the answering tap, while playingGame stays undecided until the monster has eaten.
 */
#include "com/games/literacy/FeedingQuestion.h"
#include "players/Reading.h"
#include "players/literacy/HeldWord.h"
#include "support/TurnTest.h"

#include <set>
#include <string>

namespace com::games {
namespace {

class ReadFeed : public support::TurnTest {};

TEST_F(ReadFeed, OnlyAHeldPictureAnswersAndTheTurnIsWonWhenTheMonsterHasEaten) {
    // Where the dog will hold its picture up, pressed while it is still rummaging.
    begin("ReadFeed", HARD);
    child().waitUntil([&] { return scene().find("creature0.item0") != nullptr; });
    const Point held = players::touchPoint(scene().child("creature0.item0")).value();
    // The turn is begun afresh because the first run only served to find where the picture will
    // be.
    begin("ReadFeed", HARD);
    child().waitForStart();
    child().tap(held);
    EXPECT_EQ(app().playRes, app().undecided);

    child().waitUntil([&] { return scene().find("creature1.item0") != nullptr; });
    const std::string word = players::readingOf(scene().child("board"));
    const bool dogHasIt = players::heldBy(scene().child("creature0")) == word;
    child().tap(scene().child(dogHasIt ? "creature0.item0" : "creature1.item0"));
    EXPECT_EQ(app().playRes, app().right);
    // The other picture is tapped after the right one and must not spoil the answer.
    child().tap(scene().child(dogHasIt ? "creature1.item0" : "creature0.item0"));
    EXPECT_EQ(app().playingGame, app().undecided);

    Clip& monster = scene().child("monster");
    child().waitUntil([&] { return monster.currentLabel() == "eat" && monster.playing(); });
    // The rest of the eating run, from the current frame to eat_f, is the least time the turn must
    // still last.
    const int eating = monster.frameOf("eat_f") - monster.currentFrame();
    EXPECT_GE(runOut(), eating);
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

// The lid is drawn raised over a pot, and a pot is a pan.
TEST_F(ReadFeed, TheDogAndTheCatNeverHoldAPotAndAPanOrALid) {
    begin("ReadFeed", EASY);
    const std::set<std::set<std::string>> alike{{"pot", "lid"}, {"pan", "lid"}, {"pan", "pot"}};
    int held = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [words, correctWord] = FeedingQuestion::draw(app());
        // Comparing sets makes the order irrelevant: pot with lid matches lid with pot.
        held += alike.contains({words[0], words[1]});
    }
    EXPECT_EQ(held, 0);
}

} // namespace
} // namespace com::games
