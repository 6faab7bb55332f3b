#pragma once

#include "com/Platform.h"
#include "com/tools/Callback.h"

namespace com::harrowleaf {

/// The base of the touch elements that hand their owner the pointer's event in place of themselves.
class CustomActivityElement : public Clip {
public:
    static constexpr std::string_view CHECKBOX = "checkbox";
    static constexpr std::string_view RADIOBUTTON = "radiobutton";

    explicit CustomActivityElement(const Symbol& symbol) : Clip(symbol) {}

    /// The function gets a `PointerEvent*`, which is null when no event caused the response.
    template <class Function, class Receiver>
    void setCallback(Function function, Receiver* receiver) {
        callback_ = {std::move(function), receiver};
    }

    void setEnabled(bool enabled) { elementEnabled_ = enabled; }
    bool isEnabled() const { return elementEnabled_; }

protected:
    void respond(PointerEvent* event = nullptr) const { callback_.call(event); }

private:
    tools::Callback<PointerEvent*> callback_;
    bool elementEnabled_ = true;
};

} // namespace com::harrowleaf
