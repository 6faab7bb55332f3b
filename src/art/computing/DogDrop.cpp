// Dog drop: a helicopter carries the dog between rain clouds, high over a town at sunset, to a bath.
#include "art/Catalogue.h"
#include "art/cast/Cast.h"
#include "art/computing/HintArrow.h"
#include "art/controls/Controls.h"
#include "art/things/Effects.h"
#include "com/controls/BasicButton.h"
#include "com/games/computing/ICT_DogDrop.h"

#include <algorithm>
#include <cstdlib>

namespace art {
namespace {

using Rules = com::games::ICT_DogDrop;
using Cell = Rules::Cell;

/// By command: which way its arrow points, and its colour on both the button and the slot.
constexpr std::array<double, 4> arrowDegrees{-90, 0, 90, 180};
constexpr std::array arrowColours{colour::blue, colour::green, colour::red, colour::yellow};

constexpr double dogScale = 0.25;
constexpr double hoistHeight = 54;
/// The frame of the helicopter's drop on which the dog lets go.
constexpr int letGo = 6;
constexpr double deskY = 551;

Art part(const std::string& name) {
    return "computing/sunset-flight#" + name;
}

int stepsBetween(Cell one, Cell other) {
    return std::abs(one.column - other.column) + std::abs(one.row - other.row);
}

/// Every cell by which one could leave the route and still reach the bath in as many moves.
std::vector<Cell> obstaclesFor(const Rules::Route& route) {
    std::vector<Cell> way{route.start}, obstacles;
    for (const Rules::Command command : route.commands) way.push_back(Rules::next(way.back(), command));
    for (int row = 0; row < Rules::rows; ++row)
        for (int column = 0; column < Rules::columns; ++column) {
            const Cell cell{column, row};
            const int detour = stepsBetween(route.start, cell) + stepsBetween(cell, route.target);
            const auto stepsToCell = [&](Cell onTheWay) { return stepsBetween(onTheWay, cell); };
            const int fromTheWay = stepsToCell(std::ranges::min(way, {}, stepsToCell));
            if (fromTheWay == 1 && detour <= std::ssize(route.commands)) obstacles.push_back(cell);
        }
    return obstacles;
}

Art bather(Act act) {
    return cast::dog(act, {.eyes = Eyes::Happy, .mouth = Mouth::Open, .shadow = false});
}

Symbol bath() {
    return Symbol()
        .stopAt(1)
        .place(effects::splash(colour::lighter(colour::blue), 80), on(2))
        .place(part("foam"))
        .child("cow0", bather(Act::Still), at(2, 26).scaled(0.32), on(2))
        .place(part("bath"))
        .place(bobbing(part("bubbles"), 3));
}

/// Two arrows on the way to the bath from one side: 1 is its right.
Symbol guide(int side) {
    const Pose pointing = Pose{}.stretched(-side, 1);
    return Symbol()
        .place(part("guide"), at(side * 122, 0) + pointing)
        .place(part("guide"), at(side * 70, 0) + pointing);
}

/// When played, they blow over.
Symbol clouds(const Rules::Route& route) {
    Symbol sky;
    for (const Cell cell : obstaclesFor(route))
        sky.place(bobbing(part("rain-cloud"), 2, 36), at(Rules::centreOf(cell)), during(1, 5), popOut(2, 4),
                  startingAt(1 + (cell.column * 7 + cell.row * 13) % 36));
    return sky.stopAt(1).stopAt(6);
}

void addBoard(Symbol& basket, int board) {
    const Rules::Route route = Rules::grid(board);
    const Pose target = at(Rules::centreOf(route.target));
    if (board <= Rules::easyBoards) {
        if (route.target.column + 2 < Rules::columns) basket.child("guide1", guide(1), target, on(board));
        if (route.target.column >= 2) basket.child("guide2", guide(-1), target, on(board));
    }
    basket.child("clouds", clouds(route), on(board));
    basket.child("bath2", bath(), target, on(board));
}

Symbol hangingDog() {
    const Pose hanging = at(0, 50).scaled(dogScale);
    return Symbol()
        .stopAt(1)
        .label(1, "lift1")
        .label(2, "lift2")
        .label(3, "look down")
        .place(part("rope"))
        .place(cast::dog(Act::ArmsUp, {.shadow = false}), hanging, on(1))
        .place(cast::dog(Act::Fly, {.eyes = Eyes::Happy}), hanging, on(2))
        .place(cast::dog(Act::ArmsUp, {.eyes = Eyes::Wide, .mouth = Mouth::Oh, .shadow = false}), hanging, on(3));
}

Symbol pilot(int number) {
    const Art figure = cast::townsman(Act::Still, cast::townLook(number), {.shadow = false});
    return looping(6, figure, Pose{}.scaled(0.3), sway(10, 6)).stopAt(1);
}

Symbol hoist(const Move& climb) {
    return Symbol()
        .child("cow0", hangingDog(), climb)
        .place(part("cockpit"), climb)
        .child("man1", pilot(0), at(-1, -6), climb)
        .child("man2", pilot(2), at(21, -6), climb)
        .place(part("helicopter"), climb)
        .place(flipbook({part("rotor"), part("rotor-turned")}), climb);
}

/// In the drop it pulls up, and the dog somersaults into the bath.
Symbol helicopter() {
    const Symbol climbing = hoist(slide(1, 10, {0, -hoistHeight})).lastFrame(10).stopAt(1).stopAt(10);
    const int landing = Rules::landingFrame;
    const Symbol tumbler = Symbol().place(bather(Act::Fly), at(0, 26).scaled(dogScale));
    return Symbol()
        .stopAt(1)
        // Unnamed, so that the hanging dog and the crew count as the helicopter's own children.
        .place(climbing, slide(1, letGo, {0, -36}), slide(letGo, landing, {-84, 6}))
        .script(letGo, [](Clip& clip) { clip.child("cow0").hide(); })
        .place(tumbler, at(0, -12 - hoistHeight), during(letGo, landing - 1), fly(letGo, landing, {0, 46}, 50),
               turn(letGo, landing, 360), grow(letGo, landing, 1.3))
        .sound(letGo, "SlideDown")
        .sound(landing - 1, "splash")
        .stopAt(landing);
}

Symbol board() {
    return Symbol()
        .place(part("cells"))
        .child("target_point", part("target"))
        .child("basket", Symbol().stopAt(1).repeat(Rules::boards, [](Symbol& self, int i) { addBoard(self, i + 1); }))
        .child("helicopter", helicopter());
}

Symbol slot() {
    std::vector<Art> frames{part("slot")};
    for (const Rules::Command command : {Rules::Left, Rules::Right, Rules::Up, Rules::Down})
        frames.push_back(Symbol()
                             .place(picture("computing/sunset-flight#slot-filled", arrowColours[command]))
                             .place(part("guide"), Pose{}.scaled(0.72).turned(arrowDegrees[command])));
    return choices(frames);
}

/// Square, so that the left one is not taken for the hub's back button.
Symbol button(Rules::Command command) {
    const Symbol arrow = Symbol().place(part("guide"), Pose{}.scaled(1.4).turned(arrowDegrees[command]));
    return controls::tile(Symbol::of<com::controls::BasicButton>(), arrow, arrowColours[command]);
}

Symbol scene() {
    constexpr double firstSlotX = 444;
    constexpr double buttonScale = 0.82;
    return Symbol::of<Rules>()
        .place(part("sky"), decor)
        // Whole on a wide screen, rather than cut in two by its edge.
        .place(bobbing(cast::bird(Act::Fly, colour::pink), 8), at(-72, 236).scaled(0.5), decor)
        // Shrunk a little, so that the top row clears the hub's display.
        .place(board(), at(40, 50).scaled(0.9), decor)
        .child("upButton", button(Rules::Up), at(138, deskY).scaled(buttonScale))
        .child("leftButton", button(Rules::Left), at(216, deskY).scaled(buttonScale))
        .child("rightButton", button(Rules::Right), at(294, deskY).scaled(buttonScale))
        .child("downButton", button(Rules::Down), at(372, deskY).scaled(buttonScale))
        .repeat(Rules::mostSlots,
                [](Symbol& self, int i) {
                    self.child(numbered("input", i), slot(), at(firstSlotX + 47 * i, deskY + 2), decor);
                })
        // Entering needs neither: the last arrow sets the helicopter off, and a wrong one ends the turn.
        .child("wipeButton",
               controls::roundButton(Symbol::of<com::controls::BasicButton>(), part("guide"), colour::red),
               at(700, deskY).scaled(buttonScale), hidden)
        .child("doneButton", controls::tickButton(Symbol::of<com::controls::BasicButton>()),
               at(700, deskY).scaled(buttonScale), hidden)
        .child("arrow0", hintArrow(), at(255, 516).scaled(0.7), decor)
        .child("arrow1", hintArrow(), at(firstSlotX, 528).scaled(0.7), decor)
        .child("arrow2", breathing(part("slot-ring"), 12), at(firstSlotX, deskY + 2), decor);
}

Symbol icon() {
    return Symbol()
        .place(part("sky"), at(-160, -100).scaled(0.4))
        .place(hoist([](int) { return Pose{}; }), at(6, 4).scaled(1.2));
}

const ActivityEntry entry{"DogDrop", scene, icon};

} // namespace
} // namespace art
