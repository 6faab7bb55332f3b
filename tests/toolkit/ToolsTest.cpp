/*
 * Checks small helpers: a Callback that binds a receiver and arguments, random draws, text
 * formatting and fitting, conversions, and the movement of clips. The Callback tests run without a
 * stage; the others use support::World, which supplies one and fails a test that leaves an error
 * behind.
 */
#include "com/tools/Tools.h"

#include "com/tools/Callback.h"
#include "com/tools/ClipTools.h"
#include "support/World.h"

#include <set>

namespace {

using namespace com;
using namespace com::tools;
using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;

// Being a Listener is what lets a Callback notice that its receiver is gone. The notes live
// outside, so they can be read after the book is destroyed.
struct Notebook : Listener {
    void note(int a, int b, int c) { notes->insert(notes->end(), {a, b, c}); }
    void noteOne(int a) { notes->push_back(a); }

    std::vector<int>* notes;
};

TEST(Callback, PassesTheCallsArgumentsThenTheBoundOnesUntilItsReceiverIsGone) {
    std::vector<int> notes;
    auto book = std::make_unique<Notebook>();
    book->notes = &notes;
    const Callback<int> both(&Notebook::note, book.get(), 3, 4);
    // The call's 9 comes first, then the bound 3 and 4. noteOne, below, has room for one argument
    // and gets the bound 5, so there the 9 is dropped.
    both.call(9);
    Callback<int>(&Notebook::noteOne, book.get(), 5).call(9);
    Callback<int>().call(9);
    book.reset();
    both.call(8);
    EXPECT_THAT(notes, ElementsAre(9, 3, 4, 5));
}

// A function that cannot take what the notifier passes, or what is bound to it, is refused where the callback is made.
static_assert(std::is_constructible_v<Callback<int>, decltype(&Notebook::note), Notebook*, int, int>);
static_assert(std::is_constructible_v<Callback<int>, decltype(&Notebook::noteOne), Notebook*>);
// One passed and one bound argument leave the third parameter of note unfilled.
static_assert(!std::is_constructible_v<Callback<int>, decltype(&Notebook::note), Notebook*, int>);
static_assert(!std::is_constructible_v<Callback<std::string>, decltype(&Notebook::noteOne), Notebook*>);
static_assert(!std::is_constructible_v<Callback<int>, decltype(&Notebook::noteOne), Notebook*, std::string>);

TEST(Callback, SurvivesBeingReplacedDuringItsOwnCall) {
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;
    // captured is moved in, so the callback's function is left as its owner, and watched tells
    // when that function is destroyed: not while it runs, but by the time call() has returned.
    Callback<> callback = [&callback, watched, captured = std::move(captured)] {
        // A copy, because the next line ends the lambda and what it captured.
        const auto stillHeld = watched; // NOLINT(performance-unnecessary-copy-initialization)
        callback = {};
        EXPECT_FALSE(stillHeld.expired());
    };
    callback.call();
    EXPECT_TRUE(watched.expired());
}

class ToolsTest : public support::World {
protected:
    static std::set<int> outcomes(const std::function<int()>& draw) {
        std::set<int> seen;
        // In 300 draws the chance of missing one value out of five is too small to matter, so the
        // set shows the whole range.
        for (int i = 0; i < 300; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(ToolsTest, DrawsCoverTheirRangeAndNoMore) {
    // The upper end is left out: 3 gives 0 to 2, and -2 gives -2 to -1. With true the range is
    // mirrored about 0.
    EXPECT_THAT(outcomes([] { return Tools::rand(3); }), ElementsAre(0, 1, 2));
    EXPECT_THAT(outcomes([] { return Tools::rand(-2); }), ElementsAre(-2, -1));
    EXPECT_THAT(outcomes([] { return Tools::rand(3, true); }), ElementsAre(-2, -1, 0, 1, 2));
    EXPECT_THAT(outcomes([] { return Tools::randBetween(4, 7); }), ElementsAre(4, 5, 6));
    // Equal bounds give that value, although the range without its upper end would be empty.
    EXPECT_THAT(outcomes([] { return Tools::randBetween(3, 3); }), ElementsAre(3));
    Clip& clip = show(Symbol().lastFrame(3));
    EXPECT_THAT(outcomes([&] { return ClipTools::randomFrame(clip), clip.currentFrame(); }), ElementsAre(1, 2, 3));
}

TEST_F(ToolsTest, FormatsText) {
    // This is 3 January 2004, as tm_mon counts from 0 and tm_year from 1900. It is local time, so
    // the expected text does not depend on the time zone of the machine, and a tm_isdst of -1
    // leaves summer time to mktime().
    std::tm local{.tm_sec = 7, .tm_min = 5, .tm_hour = 9, .tm_mday = 3, .tm_mon = 0, .tm_year = 104, .tm_isdst = -1};
    const std::time_t timestamp = std::mktime(&local);
    // trimWhiteSpace() takes off spaces but not a tab. insertCharIntoText() replaces the character
    // at its index; where the text is too short it fills up by position from the last string, so
    // "a" gains 1 and 2 before the x at 3.
    const std::pair<std::string, std::string> cases[] = {
        {Tools::formatDate(1, 2, -1), "Never"},
        {Tools::getDateFromTimestamp(timestamp, true), "3/1/4"},
        {Tools::getDateTimeFromTimestamp(timestamp), "3/1/2004 9:5:7"},
        {Tools::formatFileSize(1023), "1023B"},
        {Tools::formatFileSize(1536), "1.50KB"},
        {Tools::formatFileSize(1024 * 1024), "1.00MB"},
        {Tools::trimWhiteSpace("  \ta b  "), "\ta b"},
        {Tools::trimWhiteSpace("  "), ""},
        {Tools::insertCharIntoText(1, 'x', "abc", "01234"), "axc"},
        {Tools::insertCharIntoText(3, 'x', "a", "01234"), "a12x"},
        {{Tools::encodeSetting(9), Tools::encodeSetting(10), Tools::encodeSetting(35)}, "9az"},
    };
    for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST_F(ToolsTest, ConversionsGoBothWays) {
    EXPECT_EQ(Tools::buildARGB(255, 2, 3, 4), 0xFF020304);
    EXPECT_THAT(Tools::getARGB(0xFF020304), ElementsAre(255, 2, 3, 4));
    for (int value = 0; value < 36; ++value) EXPECT_EQ(Tools::decodeSetting(Tools::encodeSetting(value)), value);
    // A quarter turn takes (x, y) to (y, -x). The tolerance allows for the cosine of 90 degrees
    // not being exactly zero in floating point.
    EXPECT_LT(distance(Tools::rotateAboutOrigin({2, 1}, Tools::degToRad(90)), {1, -2}), 1e-9);
}

TEST_F(ToolsTest, FitsTextToItsField) {
    const std::string story = "The quick brown fox jumps over the lazy dog";
    TextField line({}, {.size = 20, .width = 150});
    Tools::setTextWithEllipsis(line, "fox");
    EXPECT_EQ(line.text(), "fox");
    Tools::setTextWithEllipsis(line, story);
    // Where the text is cut depends on the width of its letters, so the pattern leaves up to eight
    // characters open.
    EXPECT_THAT(line.text(), MatchesRegex(R"(The quick.{0,8}\.\.\.)"));
    Tools::padTextField(line, "fox", "-");
    EXPECT_NEAR(line.textWidth(), 150, 5);

    TextField block({}, {.size = 20, .width = 150, .height = 70, .wrap = true});
    Tools::setTextBlockWithEllipsis(block, story + story);
    EXPECT_THAT(block.text(), EndsWith("..."));
    EXPECT_LE(block.textHeight(), 70);
}

TEST_F(ToolsTest, FittingEndsHoweverSmallTheField) {
    TextField field({}, {.width = 10, .height = 1});
    // Even the three dots are too wide for this field, so the shortening has to stop at them
    // instead of waiting for a fit.
    Tools::setTextWithEllipsis(field, "crème");
    EXPECT_EQ(field.text(), "...");
    Tools::setTextBlockWithEllipsis(field, "crème");
    EXPECT_EQ(field.text(), "...");
    // An empty pad adds no width, so a loop that waited for the field to fill would not end.
    Tools::padTextField(field, "", "");
    EXPECT_EQ(field.text(), "");
}

TEST_F(ToolsTest, TracesNestedKeysUnderALongerPrefix) {
    std::vector<std::string> lines;
    const TraceTap tap([](const std::string&) {}, [&](const std::string& line) { lines.push_back(line); });
    Tools::traceObject({{"dog", "", {{"legs", "4"}}}, {"stars", "3"}}, ">");
    // A nested key gets the prefix with a dash added. The empty value of dog leaves a space at the
    // end of its line.
    EXPECT_THAT(lines, ElementsAre("> dog ", ">- legs 4", "> stars 3"));
}

TEST_F(ToolsTest, LoopsFramesEvenFromTheLastFrameOrFromOutside) {
    Clip& clip = show(Symbol().lastFrame(29));
    // 27 plays on, 29 wraps to 26 although it is also the clip's last frame, and 1 lies outside
    // the loop and is brought to its start.
    for (const auto& [from, to] : {std::pair{27, 28}, {29, 26}, {1, 26}}) {
        clip.gotoAndPlay(from);
        ClipTools::loopFrames(clip, 26, 29);
        world.step();
        EXPECT_EQ(clip.currentFrame(), to) << "from " << from;
    }
}

TEST_F(ToolsTest, MovesEachAxisOnItsOwnAndReportsArrival) {
    Clip clip;
    // At 10 units a call, x needs three calls for its 25, the last of them moving 5, while y
    // arrives with the first and waits. A call after arrival still returns true.
    for (const Point expected : {Point{-10, 4}, {-20, 4}, {-25, 4}, {-25, 4}}) {
        EXPECT_EQ(ClipTools::moveClipTowards(clip, -25, 4, 10), expected.x == -25);
        EXPECT_EQ(clip.position(), expected);
    }
}

} // namespace
