/*
 * Gathers the words of a spoken phrase, turns each bird's pictures into words that describe it,
 * and looks for the bird that has all the words of the phrase.
 */
#include "players/Child.h"

#include <algorithm>
#include <map>
#include <set>

namespace players {
namespace {

/// The name that a child would give a colour, by its hue.
std::string colourName(Colour colour) {
    const double red = colour >> 16 & 0xFF, green = colour >> 8 & 0xFF, blue = colour & 0xFF;
    if (green > red && green > blue) return "green";
    // Red 128, green 64 and blue 192 make purple; with red at 64 or less it would be blue.
    if (blue > red) return red > green ? "purple" : "blue";
    if (blue > green) return "pink";
    // Red is now the strongest and blue the weakest, so green decides: beside a red of 200, a
    // green of 160 is yellow and one of 140 is orange.
    return green > 0.75 * red ? "yellow" : "orange";
}

std::set<std::string> wordsFor(const Clip& bird) {
    static const std::map<std::string, std::string> meanings{
        {"fat", "fat"},   {"thin", "thin"},       {"tall", "tall"},      {"flat", "flat"}, {"fangs", "scary"},
        {"mud", "muddy"}, {"football", "sporty"}, {"guitar", "musical"}, {"cane", "old"},  {"brush", "arty"}};
    std::set<std::string> words{"bird"};
    for (const Picture* picture : picturesIn(bird)) {
        const auto& [name, colour] = picture->source();
        // Without a '#', find gives npos, and npos + 1 is 0, so the whole name is kept.
        const std::string part = name.substr(name.find('#') + 1);
        if (const auto meaning = meanings.find(part.substr(0, part.find('-'))); meaning != meanings.end())
            words.insert(meaning->second);
        if (part.ends_with("body")) words.insert(colourName(colour.value()));
    }
    return words;
}

void play(Child& child) {
    child.listenTo("bird");
    std::set<std::string> phrase;
    // A sound whose words are just its own name is one word of the phrase; other sounds are passed
    // over.
    for (const Sound& sound : child.heard())
        if (sound.words() == sound.name()) phrase.insert(sound.words());
    child.wait(10);
    // std::ranges::includes needs both ranges sorted, as sets are. A bird may have more words than
    // the phrase asks for.
    child.tap(child.choose(child.scene().series("bird_"),
                           [&](const Clip& bird) { return std::ranges::includes(wordsFor(bird), phrase); }));
}

const Player player{"AdjectiveBirds", play};

} // namespace
} // namespace players
