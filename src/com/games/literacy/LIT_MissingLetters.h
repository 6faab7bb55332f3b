#pragma once

#include "com/games/Activity.h"
#include "com/phonics/PhonicsAudio.h"

namespace com::games {

/// A picture's word stands on a placard with one sound missing, or at `HARD` with all three missing, and the child
/// drags letter tiles into the gaps. A tile says its sound when pressed, and the dog's button says the word.
class LIT_MissingLetters : public Activity {
public:
    /// The units of a word, the places on the placard and the tiles.
    static constexpr int unitCount = 3;
    /// A place takes drops in a box of its own size, this far from its position.
    static constexpr Point dropShift{-20, 0};
    // Frames of the dog.
    static constexpr int instructionFrame = 22;
    static constexpr std::array<int, 4> celebrationEnds{132, 168, 211, 258};

    /// The sound unit of each tile, for a word of three units. `gap` is the missing one below `HARD`.
    static phonics::Units drawTiles(const std::string& word, int gap, int level);

    explicit LIT_MissingLetters(const Symbol& symbol);

private:
    struct Carry {
        int tile;
        /// From the pointer to the proxy.
        Point offset;
    };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;
    void cleanUp() override { audio_.stop(); }

    void chooseWord();
    void blink();
    void sayWord();

    Clip& tile(int index) const { return items_.child(numbered("item", index)); }
    Clip& slot(int index) const { return placard_.child(numbered("slot", index)); }
    void showUnit(Clip& holder, std::string_view unit);
    bool isFilled(int place) const;
    void fill(int place);
    std::optional<int> placeAt(Point pointer) const;

    void dragTile(int index);
    void moveTile();
    void dropTile();
    void putProxyAway();
    void judge(int index, int place);

    Clip& objects_ = child("objects");
    Clip& placard_ = child("placard");
    Clip& items_ = child("items");
    Clip& dragItem_ = child("dragItem");
    Clip& dog_ = child("dog");
    Clip& speakerButton_ = dog_.child("speakerButton");
    phonics::PhonicsAudio audio_{app};
    std::string word_;
    phonics::Units wordUnits_;
    phonics::Units tileUnits_;
    int missingLetter_ = 0;
    int gapsLeft_ = 0;
    std::optional<Carry> current_;
    FrameCounter blinkTimer_;
};

} // namespace com::games
