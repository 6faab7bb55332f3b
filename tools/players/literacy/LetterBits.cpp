#include "players/Child.h"

namespace players {
namespace {

constexpr std::string_view biscuits = "literacy/letter-biscuits#";

void play(Child& child) {
    child.waitForStart();
    const Clip& tray = child.scene().child("answerHolder");
    // The tray shows the cutter and the half that is there, such as "b-set0". That one lacks "b-loose1".
    const std::string there = pictureNamesIn(tray, biscuits).at(1);
    const std::string wanted = there.substr(0, biscuits.size() + 1) + (there.ends_with('0') ? "-loose1" : "-loose0");
    const auto fits = [&](const Clip& piece) { return pictureNamesIn(piece, biscuits).at(0) == wanted; };
    child.drag(child.choose(child.scene().series("item"), fits), tray.localToStage());
}

const Player player{"LetterBits", play};

} // namespace
} // namespace players
