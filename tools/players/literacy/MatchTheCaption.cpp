/*
 * Finds the picture that a caption describes by looking for the caption's words among the names of
 * the shown pictures. The play reads the caption once and puts each item to the test in
 * illustrates, which other code can use too.
 */
#include "players/literacy/MatchTheCaption.h"

#include "players/Child.h"
#include "players/Reading.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace players {
namespace {

/// The words of the shown pictures' names, so that "caption-props#box-front" counts as a box.
std::multiset<std::string> thingsIn(const Node& picture) {
    // Keeps repeats, so that six pictures of one thing count as six.
    std::multiset<std::string> things;
    for (const std::string& name : pictureNamesIn(picture)) {
        std::istringstream words(name.substr(name.find_last_of("/#") + 1));
        for (std::string word; std::getline(words, word, '-');) things.insert(word);
    }
    return things;
}

void play(Child& child) {
    child.waitForStart();
    const std::string caption = readingOf(child.scene().child("caption_mc"));
    child.tap(
        child.choose(child.scene().series("item"), [&](const Clip& picture) { return illustrates(picture, caption); }));
}

const Player player{"MatchTheCaption", play};

} // namespace

bool illustrates(const Node& picture, std::string caption) {
    // These words are passed over, so "red" in a caption is not checked against the picture.
    static const std::set<std::string> namesNoThing{"a", "and", "has", "in", "is", "on", "red", "the"};
    static const std::map<std::string, std::size_t> numbers{{"six", 6}, {"ten", 10}};

    const auto things = thingsIn(picture);
    // With its full stop, the last word would match nothing.
    std::erase(caption, '.');
    std::istringstream words(caption);
    for (std::string word; words >> word;) {
        // The condition also reads on to the word after the number. For "six pigs" the last letter
        // is dropped and "pig" must occur exactly 6 times, so a plural may add just one letter.
        if (const auto number = numbers.find(word); number != numbers.end() && words >> word) {
            word.pop_back();
            if (things.count(word) != number->second) return false;
        } else if (!namesNoThing.contains(word) && !things.contains(word)) {
            return false;
        }
    }
    // Things that the picture shows beyond the caption do not count against it.
    return true;
}

} // namespace players
