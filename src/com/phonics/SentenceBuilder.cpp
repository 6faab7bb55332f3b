/*
 * Turns a caption into one centred line of letter clips that fits a fixed box. The caption is
 * split into words and the words into phoneme units, and each unit or closing full stop takes the
 * next numbered clip. Clips are hidden first and shown again as they are used, so a shorter
 * caption leaves no old letters visible.
 */
#include "com/phonics/SentenceBuilder.h"

#include "com/phonics/Words.h"

namespace com::phonics {
namespace {

constexpr std::size_t maxSlots = 100;
constexpr std::string_view fullStop = ".";

struct Item {
    std::string unit;
    bool spaceAfter = false;
};

/// The table knows words in lower case only, so a capital is a unit of its own.
Units unitsOf(std::string_view word) {
    if (word.ends_with(fullStop)) word.remove_suffix(1);
    if (word.empty() || word.front() < 'A' || word.front() > 'Z') return Words().getPhonemes(word);
    // A copy, because the capital is inserted into it and the returned list belongs to the shared
    // table. "Dog" looks up "og" and puts "D" in front.
    Units units = Words().getPhonemes(word.substr(1));
    units.emplace(units.begin(), 1, word.front());
    return units;
}

std::vector<Item> itemsOf(std::string_view caption) {
    std::vector<Item> items;
    for (const std::string_view word : partsOf(caption, ' ')) {
        // The space belongs to the last unit before it, so a double space sets the same flag twice
        // and shows as one.
        if (!items.empty()) items.back().spaceAfter = true;
        for (const std::string& unit : unitsOf(word)) items.push_back({removePhonemeType(unit)});
    }
    if (caption.ends_with(fullStop)) items.push_back({std::string(fullStop)});
    if (items.size() > maxSlots) items.resize(maxSlots);
    return items;
}

Letter& slot(Clip& clip, int number) {
    const std::string name = numbered("letter", number);
    if (Letter* kept = clip.find<Letter>(name)) return *kept;
    Letter& made = clip.addChild(create<Letter>("Letter"));
    made.setName(name);
    return made;
}

int gapAfter(const Letter& letter) {
    return letter.hasSpaceAfter() ? SentenceBuilder::LETTER_SPACE : SentenceBuilder::LETTER_GAP;
}

void arrangeLetters(Clip& clip, const std::vector<Letter*>& line, double centreX) {
    // Undoes the shrinking left by the previous caption before anything is measured.
    clip.setScale(1);
    double width = 0;
    for (const Letter* letter : line) width += letter->width() + (letter == line.back() ? 0 : gapAfter(*letter));

    // Letters 30 and 20 wide with a gap of 5 make 55, so about centre 0 their left edges are at
    // -27.5 and 7.5.
    double x = centreX - width / 2;
    for (Letter* letter : line) {
        letter->setLeftEdge(x);
        x += letter->width() + gapAfter(*letter);
    }
    if (width > SentenceBuilder::WORD_WIDTH) clip.setScale(SentenceBuilder::WORD_WIDTH / width);
    // Measured after the width has been fitted, so it shrinks the clip further only when that was
    // not enough.
    if (clip.height() > SentenceBuilder::WORD_HEIGHT) clip.scaleBy(SentenceBuilder::WORD_HEIGHT / clip.height());
}

} // namespace

void SentenceBuilder::build(std::string_view caption, Clip& clip, const game::GlimmetInterface& app) {
    clip.show();
    Clip& placeholder = clip.child("letterPos_mc");
    placeholder.gotoAndStop(1);
    placeholder.hide();
    for (Letter* kept : clip.series<Letter>("letter", 1)) kept->hide();

    std::vector<Letter*> line;
    for (const Item& item : itemsOf(caption)) {
        Letter& letter = slot(clip, static_cast<int>(line.size()) + 1);
        if (item.unit == fullStop)
            letter.setFullStop();
        else
            letter.setLetter(item.unit, app, line.empty() && caption.ends_with(fullStop));
        letter.setSpaceAfter(item.spaceAfter);
        letter.show();
        letter.setPosition(placeholder.position());
        line.push_back(&letter);
    }
    arrangeLetters(clip, line, placeholder.x());
}

} // namespace com::phonics
