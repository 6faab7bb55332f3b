#pragma once

#include "com/Platform.h"
#include "com/ui/elements/CustomElement.h"

namespace com::ui::elements {

/// A plain touch target: it responds on a release, silently, and leaves its frames to its owner. Its symbols may
/// carry `creature`, `dots`, `objects`, `sound10_mc` and `item0` to `item23`.
class CustomClickable : public CustomElement {
public:
    explicit CustomClickable(const Symbol& symbol);

    void setEnabled(bool enabled) override;
    void setDownCallback(ElementCallback callback) { downCallback_ = std::move(callback); }
    void setOverCallback(ElementCallback callback) { overCallback_ = std::move(callback); }
    void setOutCallback(ElementCallback callback) { outCallback_ = std::move(callback); }
    /// From now on a release calls this, with whether shift was held, in place of the element's own callback.
    void enableShiftClicking(tools::Callback<Clip&, bool> callback) { shiftCallback_ = std::move(callback); }

private:
    void entered() override { overCallback_.call(*this); }
    void left() override { outCallback_.call(*this); }
    void pressed() override { downCallback_.call(*this); }
    void released(const PointerEvent& event) override;

    ElementCallback downCallback_;
    ElementCallback overCallback_;
    ElementCallback outCallback_;
    std::optional<tools::Callback<Clip&, bool>> shiftCallback_;
};

/// The same, for symbols that carry a `letter` and `slot1`.
using CustomClickable2 = CustomClickable;

} // namespace com::ui::elements
