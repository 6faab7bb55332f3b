/*
 * Builds a thought bubble with a numeral from 1 to 9 in it, mirrored to suit the side its thinker
 * is on.
 */
#include "art/numeracy/ThoughtBubble.h"

#include "art/controls/Controls.h"

namespace art::numeracy {

Symbol thoughtBubble(Thinker thinker) {
    constexpr double size = 104;
    std::vector<Art> numerals;
    for (int number = 1; number <= 9; ++number) numerals.push_back(controls::numeral(std::to_string(number), size));
    // Only the two bubble pictures take this pose; a flipped numeral would read backwards.
    const Pose facing = thinker == Thinker::OnLeft ? Pose{} : Pose{}.flipped();
    return Symbol()
        .place(bobbing("numeracy/meals#thought-trail", 2), facing)
        .place("numeracy/meals#thought", facing)
        .child("numberDisplay", choices(numerals), controls::numeralCentre(size));
}

} // namespace art::numeracy
