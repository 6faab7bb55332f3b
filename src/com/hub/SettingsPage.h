#pragma once

#include "com/Platform.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// The dialog's settings and confirm pages, over the splash or the menu.
class SettingsPage : public Listener {
public:
    explicit SettingsPage(Glimmet& hub) : hub_(hub) {}

    void showSettings() {}
    void selectDialog(std::string_view /*buttonName*/, bool /*toggleState*/) {}
    /// The dialog has gone, whichever way it was closed.
    void settingsClosed() {}

private:
    Glimmet& hub_;
};

} // namespace com::hub
