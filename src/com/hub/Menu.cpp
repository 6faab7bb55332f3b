#include "com/hub/Menu.h"

#include "com/Glimmet.h"

namespace com::hub {

void Menu::init() {
    Clip& startButton = hub_.child("startButton");
    startButton.show();
    startButton.click.remove(this);
    startButton.click.add(this, [this] {
        hub_.music().playRunMusic();
        hub_.run().startGame();
    });
}

void Menu::hideForPlay() {
    hub_.child("startButton").hide();
}

} // namespace com::hub
