/*
 * Turns words into picture paths and builds clips with one labelled picture to a frame, counted
 * from 1.
 */
#include "art/things/Words.h"

#include "com/phonics/Words.h"

#include <set>

namespace art::things {

Art word(std::string_view word) {
    return std::string("things/words/").append(word);
}

Symbol wordFrames(std::span<const std::string_view> words) {
    Symbol frames;
    int frame = 0;
    for (const std::string_view each : words) {
        ++frame;
        frames.label(frame, each).place(word(each), on(frame));
    }
    return frames.stopAt(1);
}

Symbol vocabulary() {
    using com::phonics::Words;
    // The set drops words that the lists share, which would otherwise repeat a label, and sorts
    // the rest, so frames follow alphabetical order.
    std::set<std::string_view> all(Words::SIMPLE_WORDS.begin(), Words::SIMPLE_WORDS.end());
    all.insert(Words::HARDER_WORDS.begin(), Words::HARDER_WORDS.end());
    all.insert(Words::EASY_NOUNS.begin(), Words::EASY_NOUNS.end());
    return wordFrames(std::vector(all.begin(), all.end()));
}

} // namespace art::things
