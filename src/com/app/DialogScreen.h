#pragma once

#include "com/app/BaseScreen.h"
#include "com/app/ScreenGeometry.h"

namespace com::app {

/// The dialog box: one clip with a labelled layout for each page, whose buttons all report through one signal.
class DialogScreen : public BaseScreen {
public:
    explicit DialogScreen(const Symbol& symbol);

    /// Makes a button report presses. When it lies in the sub-clip `clipName`, that clip is laid out for the screen
    /// and a `pos` of -1 or 1 moves it to the left or right edge. A name that is not on this page is ignored.
    void addButton(const ScreenGeometry& screen, std::string_view buttonName, std::string_view clipName = {},
                   int pos = 0);
    /// The same for a button whose `icon` flips between off (frame 1) and on (frame 2).
    void addToggle(std::string_view buttonName, bool toggleSelected);

    /// The name of the button or toggle pressed last.
    const std::string& getButton() const { return buttonSelected_; }
    bool getToggleState(std::string_view buttonName) const;

    void showDialog(std::string_view dialogFrame);
    void cleanUp() override;

    Signal<> selectButton;

private:
    void buttonPressed(Clip& button);
    void togglePressed(Clip& toggle);

    std::string buttonSelected_;
};

} // namespace com::app
