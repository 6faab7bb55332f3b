#pragma once

#include "com/games/Activity.h"
#include "com/tools/CustomMovieClip.h"
#include "com/ui/elements/CustomButton.h"

namespace com::games {

/// Eight figures stand in a pattern of yellow and red, and the child presses the colour that comes next. A ninth is
/// showered in that colour and joins them, and the whole row celebrates.
class ICT_ColourShowers : public Activity {
public:
    /// The colours' codes, which number a figure's frames and inner clips, the showers and the buttons.
    static constexpr int yellow = 1, red = 2;
    static constexpr int places = 9;
    static constexpr int celebrations = 3;

    /// From left to right. The last is the answer.
    using Sequence = std::array<int, places>;

    static Sequence drawSequence(int level);

    explicit ICT_ColourShowers(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;

    int answer() const { return curSequence_.back(); }
    tools::CustomMovieClip& figure(int place) const;
    tools::CustomMovieClip& shower() const { return child<tools::CustomMovieClip>(numbered("shower", answer())); }

    void buttonClick(int colour);
    void startShower();
    void showerComplete();
    void animComplete();

    const std::vector<Clip*> items_ = series("item");
    const std::vector<ui::elements::CustomButton*> buttons_ = series<ui::elements::CustomButton>("button", yellow);
    tools::CustomMovieClip& newItem_ = child<tools::CustomMovieClip>("newItem");
    Sequence curSequence_{};
    bool celebrating_ = false;
};

} // namespace com::games
