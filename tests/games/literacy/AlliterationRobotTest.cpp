/*
 * Tests the robot that says an adjective and asks for the noun with the same first sound. The
 * labels of its head display, such as "mug_messy", are the shared data: the static draw functions
 * choose from them, and the tests split them at the underscore into noun and adjective. The draws
 * are repeated many times because they are random, and whole turns are then played to check what
 * is heard and when an answer counts.
 */
#include "com/games/literacy/LIT_AlliterationRobot.h"
#include "com/phonics/Words.h"
#include "players/Reading.h"
#include "support/TurnTest.h"

#include <set>

namespace com::games {
namespace {

class AlliterationRobot : public support::TurnTest {
protected:
    const Clip& headDisplay() { return scene().child("robot.head.mop.items"); }
    std::string lastHeard() { return child().heard().back().name(); }
};

// Gives the letters that stand for the opening sound: "ship" gives "sh", "knot" gives "kn", "cat"
// gives "c". A c or g before e, i or y keeps that vowel, so "giant" gives "gi" and does not match
// the "g" of "goat". The word must not be empty.
std::string firstSound(const std::string& word) {
    const bool group = word[1] == 'h' || word.starts_with("kn") || word.starts_with("wr");
    const bool softened = (word[0] == 'c' || word[0] == 'g') && std::string_view("eiy").find(word[1]) != word.npos;
    return word.substr(0, group || softened ? 2 : 1);
}

TEST_F(AlliterationRobot, EveryNounHasAnAdjectiveOfItsOwnSoundThatBothVoicesCanSay) {
    begin("AlliterationRobot", EASY);
    phonics::PhonicsAudio narrator(scene().getInterface());
    std::set<std::string> nouns;
    for (const Label& label : headDisplay().labels()) {
        // "mug_muddy" splits into "mug" and "muddy"; the 1 added below skips the underscore.
        const std::string noun = label.name.substr(0, label.name.find('_'));
        const std::string adjective = label.name.substr(noun.size() + 1);
        nouns.insert(noun);
        EXPECT_EQ(firstSound(adjective), firstSound(noun)) << label.name;
        scene().child("robot.mouth").gotoAndPlay(adjective);
        EXPECT_EQ(lastHeard(), "robot_" + adjective);
        narrator.loadWord(adjective, narrator.NARRATOR, false, true);
        // The narrator's word is looked for after a step, whereas the robot's is expected as soon
        // as its mouth is sent to the label.
        turn().step();
        EXPECT_TRUE(child().hasHeard("narrator_" + adjective)) << adjective;
    }
    // The match is exact in both directions: a noun without a label fails, and so does a label
    // whose noun is not in the list.
    EXPECT_THAT(nouns, testing::UnorderedElementsAreArray(phonics::Words::EASY_NOUNS));
}

TEST_F(AlliterationRobot, TheDrawPassesOverTallMuddyAndTheOtherNounsLetter) {
    begin("AlliterationRobot", MEDIUM);
    // With 'p' ruled out, "pig_pink" falls away; "tap_tall" and "mug_muddy" are passed over, which
    // leaves one pair to draw.
    const std::vector<Label> labels{{1, "tap_tall"}, {2, "mug_muddy"}, {3, "mug_messy"}, {4, "pig_pink"}};
    for (int i = 0; i < 30; ++i) EXPECT_EQ(LIT_AlliterationRobot::drawPair(labels, app(), 'p').label(), "mug_messy");
}

// The toad looks like a frog, the ram a sheep, the rat a mouse, the dish a bowl, the lid a pot and the ship a boat.
TEST_F(AlliterationRobot, NoPictureBesideTheRightOneSeemsToBeginWithItsSound) {
    begin("AlliterationRobot", EASY);
    const std::vector<Label>& labels = headDisplay().labels();
    // The target comes first, then the noun whose picture could be taken for something with the
    // target's sound: a toad called a frog would begin like "fish".
    const std::pair<std::string_view, std::string_view> seemAlike[] = {
        {"fish", "toad"}, {"sheep", "ram"}, {"map", "rat"}, {"box", "dish"}, {"pot", "lid"}, {"boot", "ship"}};
    for (const bool pictures : {true, false}) {
        // Counts over all six pairs, 1800 draws in each mode. With pictures a single hit fails;
        // with written words one hit is enough.
        int drawn = 0;
        for (const auto& [target, other] : seemAlike)
            for (int i = 0; i < 300; ++i)
                drawn += LIT_AlliterationRobot::drawOther(labels, app(), target, pictures).noun == other;
        // Written words begin as they are spelt.
        EXPECT_EQ(drawn > 0, !pictures);
    }
    // A sheep does not begin as a sock does, nor a chicken as a cat; and the bug, a beetle, begins as it is spelt.
    for (const auto& [target, other] : {std::pair{"sock", "ram"}, {"cat", "hen"}, {"lid", "bug"}}) {
        int drawn = 0;
        for (int i = 0; i < 300; ++i)
            drawn += LIT_AlliterationRobot::drawOther(labels, app(), target, true).noun == other;
        // Guards against a filter that shuts out too much: these nouns must still turn up with
        // pictures on.
        EXPECT_GT(drawn, 0) << other << " beside " << target;
    }
}

// Called a frog, a chicken, a sheep, a mouse, a bowl, a pot and a boat, neither picture would seem to begin with the
// robot's sound.
TEST_F(AlliterationRobot, TheRobotNeverSaysTheWordOfAPictureThatSeemsToBeginOtherwise) {
    const std::set<std::string> otherwise{"toad", "hen", "ram", "rat", "dish", "lid", "ship"};
    const auto said = [&](int level) {
        std::set<std::string> nouns;
        // The target is fixed by the seed when a game begins, so many games are begun and the
        // label read from each.
        for (int seed = 1; seed <= 150; ++seed) {
            begin("AlliterationRobot", level, seed);
            const std::string label = headDisplay().currentLabel();
            if (otherwise.contains(label.substr(0, label.find('_')))) nouns.insert(label);
        }
        return nouns;
    };
    EXPECT_THAT(said(EASY), testing::IsEmpty());
    // Written words begin as they are spelt.
    EXPECT_THAT(said(MEDIUM), testing::Not(testing::IsEmpty()));
    begin("AlliterationRobot", EASY);
    const std::vector<Label>& labels = headDisplay().labels();
    std::set<std::string> drawn;
    // So many draws are made because the count below is reached only when all the remaining nouns
    // have come up.
    for (int i = 0; i < 2000; ++i) drawn.insert(LIT_AlliterationRobot::drawTarget(labels, app(), true).noun);
    EXPECT_EQ(drawn.size(), phonics::Words::EASY_NOUNS.size() - otherwise.size());
}

TEST_F(AlliterationRobot, NeitherASpeakerButtonNorATapWhileTheRobotSpeaksIsAnAnswer) {
    begin("AlliterationRobot", HARD);
    child().waitForStart();
    child().tap(scene().child("cat.cat.speakerButton"));
    // The two frames give the narrator's word time to be heard before it is compared.
    child().wait(2);
    EXPECT_EQ(lastHeard(), "narrator_" + players::readingOf(scene().child("cat")));
    child().tap(scene().child("robot"));
    EXPECT_THAT(lastHeard(), testing::StartsWith("robot_"));
    // Tapped with no wait after the robot starts to speak, so its word is still under way.
    child().tap(scene().child("dog"));
    EXPECT_EQ(app().playRes, app().undecided);
}

TEST_F(AlliterationRobot, TheTurnIsWonOnlyWhenTheNarratorHasSaidBothWords) {
    begin("AlliterationRobot", HARD);
    child().listenTo("I36_Instruct3");
    const std::string pair = headDisplay().currentLabel();
    const std::string noun = pair.substr(0, pair.find('_'));
    // Two animals are offered, so if the cat does not read as the noun, the dog must.
    child().tap(scene().child(players::readingOf(scene().child("cat")) == noun ? "cat" : "dog"));
    EXPECT_EQ(app().playRes, app().right);
    // A repeat asked for after the answer must add nothing to the list compared below.
    turn().repeat();
    runOut();
    std::vector<std::string> said;
    // The robot's own words are left out, so the list holds the instructions and the narrator's
    // words in the order heard.
    for (const Sound& sound : child().heard())
        if (sound.name().starts_with("narrator_") || sound.name().starts_with("I36")) said.push_back(sound.name());
    EXPECT_THAT(said, testing::ElementsAre("I36_Instruct1", "I36_Instruct3", "narrator_" + pair.substr(noun.size() + 1),
                                           "narrator_" + noun));
    EXPECT_EQ(turn().outcome(), players::Outcome::Right);
}

} // namespace
} // namespace com::games
