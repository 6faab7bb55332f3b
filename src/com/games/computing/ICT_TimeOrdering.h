#pragma once

#include "com/games/Activity.h"
#include "com/games/GlideBackDrag.h"

namespace com::games {

/// Shuffled cards show the stages of something happening, and the child drags each onto the easel for its place in
/// time. Three sequences may also be laid backwards, and one is a cycle that may begin anywhere.
class ICT_TimeOrdering : public Activity {
public:
    static constexpr int sequences = 25;
    /// The first sequence of each level. They are numbered from 1, as their frames are.
    static constexpr std::array firstSequence{1, 12, 20};
    /// The frames on which the dog's animations "right0" to "right3" end.
    static constexpr std::array dogEndFrames{133, 169, 212, 259};

    static constexpr int picturesAt(int level) { return 3 + level; }

    /// Judges the drops of one turn. Pictures and easels are numbered from 0.
    class Ordering {
    public:
        Ordering(int sequence, int count);

        /// Whether the picture may go on the easel. Whatever it accepts leaves the row possible to finish.
        bool place(int picture, int easel);
        bool finished() const { return placed_.size() == order_.size(); }

    private:
        /// The backward order or the cycle that this drop begins, if it begins one.
        std::optional<std::vector<int>> orderBegunBy(int picture, int easel) const;

        int sequence_;
        /// The picture that each easel waits for.
        std::vector<int> order_;
        /// The easels filled so far.
        std::vector<int> placed_;
    };

    explicit ICT_TimeOrdering(const Symbol& symbol) : Activity(symbol) {}

private:
    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override { drag_.disarm(); }

    bool stopDragging(int card);
    void paintCanvas(int card, int easel);
    void blinkDog();

    Clip& dog_ = child("dog");
    std::vector<Clip*> canvases_;
    GlideBackDrag drag_{[this](int card) { return stopDragging(card); }};
    std::optional<Ordering> ordering_;
    FrameCounter blinkTimer_;
    /// The completion is still to come.
    bool playOnce_ = true;
};

} // namespace com::games
