#pragma once

#include "com/Platform.h"
#include "com/tools/Callback.h"

namespace com::ui::elements {

/// Called with the element that was touched.
using ElementCallback = tools::Callback<Clip&>;

/// The base of the clips that a child touches in an activity. The owner gives it a callback and switches it on and
/// off. An enabled element consumes the pointer's events; a disabled one lets them go on to the clips around it.
class CustomElement : public Clip {
public:
    static constexpr std::string_view CHECKBOX = "checkbox";
    static constexpr std::string_view RADIOBUTTON = "radiobutton";
    static constexpr std::string_view MULTISELECT = "multiselect";

    /// The element that `cancelActive` cancels.
    static inline std::weak_ptr<CustomElement> activeElement;
    static void cancelActive();

    explicit CustomElement(const Symbol& symbol) : Clip(symbol) {}

    void setCallback(ElementCallback callback) { callback_ = std::move(callback); }
    virtual void setEnabled(bool enabled) { elementEnabled_ = enabled; }
    bool isEnabled() const { return elementEnabled_; }
    /// Drops the callback.
    void kill() { callback_ = {}; }
    virtual void cancel() {}

protected:
    void respond(Clip& clip) const { callback_.call(clip); }
    bool checkEnabled() const { return elementEnabled_; }

    /// Stops on frame 1, shows the hand and takes the input of all the clips inside.
    void takePointer();
    /// Sends the pointer's events on `area` to the four handlers below while this element is enabled.
    void listenTo(Clip& area);

private:
    virtual void entered() {}
    virtual void left() {}
    virtual void pressed() {}
    /// Over the element, wherever the press began.
    virtual void released(const PointerEvent&) {}

    bool accept(PointerEvent& event) const;
    void onOver(PointerEvent& event);
    void onOut(PointerEvent& event);
    void onDown(PointerEvent& event);
    void onUp(PointerEvent& event);

    ElementCallback callback_;
    bool elementEnabled_ = true;
};

} // namespace com::ui::elements
