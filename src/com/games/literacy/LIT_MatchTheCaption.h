#pragma once

#include "com/games/Activity.h"
#include "com/phonics/PhonicsAudio.h"
#include "com/tools/CustomMovieClip.h"

namespace com::games {

/// A caption stands above three pictures, and the child reads it and taps the picture that it describes. The caption
/// is spoken only when the repeat button is pressed.
class LIT_MatchTheCaption : public Activity {
public:
    /// The captions' numbers that a level asks, both ends included.
    struct Range {
        int first, last;
    };

    static constexpr Range rangeOf(int level) { return level < HARD ? Range{1, 52} : Range{52, 88}; }

    explicit LIT_MatchTheCaption(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    std::string showCaption();
    void showPicture(tools::CustomMovieClip2& picture, int number);
    void answer(tools::CustomMovieClip2& picture, int number);

    Clip& captions_ = child("caption_mc.caption_mc");
    const std::vector<tools::CustomMovieClip2*> pictures_ = series<tools::CustomMovieClip2>("item");
    phonics::PhonicsAudio audio_{app};
    FrameCounter instructWait_;
    int captionID_ = 0;
};

} // namespace com::games
