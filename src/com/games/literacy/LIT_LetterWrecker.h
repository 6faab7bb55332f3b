#pragma once

#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/CustomElement.h"

#include <array>

namespace com::games {

/// Four posters spell a pictured word with one letter too many, at its start or its end. The child taps that letter,
/// and the wrecker knocks it down.
class LIT_LetterWrecker : public Activity {
public:
    struct Item {
        std::string_view word;
        /// The letters that may be added. None is in the word.
        std::string_view extras;
    };

    /// A level draws from the positions between the frame numbers of its two labels on `itemClip`.
    // clang-format off
    static constexpr auto itemList = std::to_array<Item>({
        {"tap", "mng"}, {"pin", "m"}, {"pan", "m"}, {"tin", "mp"}, {"map", "ng"},
        {"mat", "ngp"}, {"pig", "tmn"}, {"dog", "pnm"}, {"pot", "dgn"}, {"mop", "dgn"},
        {"top", "ndgm"}, {"cat", "ngdm"}, {"cot", "ndgm"}, {"cap", "ndgm"}, {"cog", "pdmn"},
        {"can", "pm"}, {"kit", "pmndgc"}, {"peg", "nmdckt"}, {"pen", "mgck"}, {"net", "mckg"},
        {"ten", "cpm"}, {"sun", "cmp"}, {"mug", "pnt"}, {"cup", "mnkt"}, {"nut", "mp"},
        {"pup", "tmnc"}, {"mud", "tgc"}, {"rod", "mnk"}, {"rug", "mnk"}, {"rat", "mnc"},
        {"rag", "mn"}, {"ram", "nk"}, {"hat", "mng"}, {"ham", "ng"}, {"hen", "mpc"},
        {"bin", "mch"}, {"bed", "hmnc"}, {"bag", "hmnc"}, {"bug", "hmnc"}, {"bib", "kmncd"},
        {"bus", "mncd"}, {"bat", "kcdm"}, {"bun", "cmh"}, {"cub", "mnkd"}, {"fan", "mcd"},
        {"fin", "mcgh"}, {"log", "mknd"}, {"lid", "gmc"}, {"jam", "fdln"}, {"jug", "mhlk"},
        {"jet", "mdfl"}, {"van", "mkcl"}, {"web", "mvlk"}, {"box", "vlkm"}, {"six", "glbmd"},
        {"fox", "glbmd"}, {"yam", "pghd"}, {"zip", "ghd"},
    });
    // clang-format on

    static constexpr int lastPoster = 3;
    /// From the knock to the end of the turn.
    static constexpr int fallFrames = 24;

    explicit LIT_LetterWrecker(const Symbol& symbol);

    /// One of the item's extra letters, none that is in the name a child would give its picture.
    static char drawExtra(const Item& item);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    const Item& drawItem() const;
    void handleClick(int poster);
    void wreckEnded();

    Clip& itemClip_ = child("itemClip");
    tools::CustomMovieClip& wrecker_ = child<tools::CustomMovieClip>("wrecker");
    const std::vector<ui::elements::CustomElement*> posters_ = series<ui::elements::CustomElement>("slot");
    int correct_ = 0;
    FrameCounter counter_;
};

} // namespace com::games
