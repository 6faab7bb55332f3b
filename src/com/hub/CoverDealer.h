#pragma once

#include "com/hub/RunRules.h"
#include "com/transition/SimpleTransition.h"

namespace com::hub {

/// Deals the transitions that hide the change from one activity to the next. None follows itself.
class CoverDealer {
public:
    static constexpr int numOfTranIns = 13;
    static constexpr int numOfTranOuts = 9;
    /// The length of every cover.
    static constexpr int frames = 10;
    /// Where a "TranOUT" clip stands; its artwork allows for this.
    static constexpr double tranOutX = -250;

    /// The cover for a right answer, playing on top of the play area.
    Clip& playTranIn(Clip& boxClip) {
        Clip& cover = boxClip.addChild(create(numbered("TranIN", nextTran_.next())));
        cover.play();
        return cover;
    }

    /// The same for a wrong answer or the start of a run. Reversed, it uncovers an activity.
    transition::SimpleTransition& playTranOut(Clip& boxClip) {
        auto& cover = boxClip.addChild(create<transition::SimpleTransition>(numbered("TranOUT", nextTran2_.next())));
        cover.setX(tranOutX);
        cover.play();
        return cover;
    }

private:
    static constexpr int unusedTranOut = 5;

    FreshDraw nextTran_{numOfTranIns};
    FreshDraw nextTran2_{numOfTranOuts, unusedTranOut};
};

} // namespace com::hub
