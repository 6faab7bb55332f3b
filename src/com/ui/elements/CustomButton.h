#pragma once

#include "com/Platform.h"
#include "com/ui/elements/Clicker.h"
#include "com/ui/elements/CustomElement.h"

namespace com::ui::elements {

/// A touch element that clicks when pressed and responds when released. Its frames are normal, pointer over, pressed
/// and disabled, as far as its symbol has them. Owners write a number into its text child `numText`.
class CustomButton : public CustomElement {
public:
    explicit CustomButton(const Symbol& symbol);

    /// The pointer on `area` drives this button as if it were on the button.
    void addHitArea(Clip& area) { listenTo(area); }
    /// A held press responds after six frames, and then every two.
    void enableMultiFire();
    void setEnabled(bool enabled) override;

private:
    void entered() override;
    void left() override;
    void pressed() override;
    void released(const PointerEvent&) override;
    void repeatWhileHeld();

    Clicker clicker_;
    bool isDown_ = false;
    int downCounter_ = 0;
};

} // namespace com::ui::elements
