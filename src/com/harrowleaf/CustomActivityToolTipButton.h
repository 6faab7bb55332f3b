#pragma once

#include "com/Platform.h"
#include "com/harrowleaf/CustomActivityElement.h"

namespace com::harrowleaf {

/// A silent button of three looks that responds on a release.
class CustomActivityToolTipButton : public CustomActivityElement {
public:
    struct Frames {
        int normal = 1;
        int over = 2;
        int pressed = 3;
    };

    explicit CustomActivityToolTipButton(const Symbol& symbol);

    void setFrames(Frames frames);

private:
    void showOn(PointerSignal& signal, int Frames::*look);
    void released(PointerEvent& event);

    Frames frames_;
};

} // namespace com::harrowleaf
