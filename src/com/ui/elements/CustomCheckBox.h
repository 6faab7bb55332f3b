#pragma once

#include "com/Platform.h"
#include "com/ui/elements/Clicker.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::ui::elements {

/// A box that every release ticks or clears. It starts clear, on frame 1; frame 2 shows it selected.
class CustomCheckBox : public CustomElement {
public:
    explicit CustomCheckBox(const Symbol& symbol);

    /// Replaces the clickable's callback, so that it toggles this box whether or not the box is enabled.
    void addHitArea(CustomClickable& area) { area.setCallback({&CustomCheckBox::toggle, this}); }
    bool isSelected() const { return selected_; }
    /// Does not respond.
    void setSelected(bool selected);

private:
    void pressed() override { clicker_.click(); }
    void released(const PointerEvent&) override { toggle(); }
    void toggle();

    Clicker clicker_;
    bool selected_ = false;
};

} // namespace com::ui::elements
