#pragma once

#include "com/Platform.h"
#include "com/app/ScreenGeometry.h"

namespace com {
class Glimmet;
}

namespace com::hub {

/// A panel that is made when it opens over the menu, and thrown away when it closes.
class MenuPanel : public Listener {
public:
    /// How far the middle of a panel's close button is from the left edge of the screen.
    static constexpr double closeButtonInset = 44.35;

    static void pinCloseButton(const Clip& panel, const app::ScreenGeometry& screen);

    bool isOpen() const { return panel_ != nullptr; }
    /// Suits an open panel to the screen.
    void layOut();

protected:
    explicit MenuPanel(Glimmet& hub) : hub_(hub) {}

    /// Puts a new clip of the symbol on top of everything, laid out for the screen, in place of any earlier one.
    Clip& show(std::string_view symbol);
    void remove();

    Glimmet& hub_;

private:
    Clip* panel_ = nullptr;
};

/// Where the grown-up switches literacy, numeracy and computing on and off.
class SubjectsPanel : public MenuPanel {
public:
    static constexpr int onFrame = 1;
    static constexpr int offFrame = 3;

    explicit SubjectsPanel(Glimmet& hub) : MenuPanel(hub) {}

    void openSubjects();
    void closeSubjects();

private:
    void clickRange(Clip& toggle, int subject);
    void showState(Clip& toggle, int subject) const;
};

/// The sixteen badges, with a tick on each that has been won.
class AchievementPanel : public MenuPanel {
public:
    explicit AchievementPanel(Glimmet& hub) : MenuPanel(hub) {}

    void openAchievements();
    void closeAchievements() { remove(); }
};

} // namespace com::hub
