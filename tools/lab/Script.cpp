/*
 * Reads commands from standard input and acts them out on a simulated world, either the whole app
 * or one activity. Performance parses the lines and owns the frame count used for sounds, while
 * the step function it is given advances the world and prints results as they come. Time passes
 * only through `wait`; the other commands act at once or set a sensor reading for later waits. At
 * the end of the input the world's errors decide the exit status.
 */
#include "lab/Commands.h"

#include "com/Glimmet.h"
#include "players/Turn.h"

#include <iostream>
#include <sstream>

namespace lab {
namespace {

using namespace players;

template <class T>
T next(std::istream& line) {
    T value{};
    if (!(line >> value)) throw Error("a value is missing or is not a number");
    return value;
}

/// Acts out lines of a script, and prints what is heard.
class Performance : public Listener {
public:
    Performance(Simulation& world, std::function<void()> step) : world_(world), step_(std::move(step)) {}

    int run() {
        for (std::string line; std::getline(std::cin, line);) {
            std::istringstream words(line);
            try {
                // Blank lines yield no command and are skipped, as are those whose first word
                // starts with `#`.
                if (std::string command; words >> command && !command.starts_with('#')) perform(command, words);
            } catch (const Error& error) {
                // The line is quoted in front of the message, so that the faulty command can be
                // found in a long script.
                throw Error('"' + line + "\": " + error.what());
            }
            printSounds();
        }
        return report(world_);
    }

private:
    void perform(const std::string& command, std::istream& line) {
        // The braces matter here and in `axes`: they fix evaluation from left to right, so x is
        // read before y. Arguments in parentheses would have no such order.
        const auto point = [&] { return Point{next<double>(line), next<double>(line)}; };
        const auto axes = [&] { return SensorReading{next<double>(line), next<double>(line), next<double>(line)}; };
        if (command == "tap") return world_.tap(point());
        if (command == "down") return stage().press(point());
        if (command == "move") return stage().move(point());
        // Takes no point: the release happens where the pointer already is.
        if (command == "up") return stage().release(stage().pointer());
        if (command == "key") return pressKey(next<std::string>(line));
        // Nothing reaches the device yet; wait() gives it this reading before each frame from then
        // on.
        if (command == "tilt") return void(tilt_ = axes());
        if (command == "turn") return void(turn_ = axes());
        if (command == "noise") return void(noise_ = next<int>(line));
        if (command == "wait") return wait(frames(next<int>(line)));
        if (command == "shot") return world_.snapshot().savePng(next<std::string>(line));
        throw Error("there is no such command");
    }

    static void pressKey(const std::string& key) {
        if (key != "escape") throw Error("there is no key " + key + ": the one key is escape");
        stage().pressKey(Key::Escape);
    }

    static int frames(int count) {
        if (count < 0) throw Error("a wait is of 0 frames or more");
        return count;
    }

    /// The sensors go on giving their last reading, as real ones do.
    void wait(int frames) {
        for (; frames > 0; --frames) {
            if (tilt_) world_.device().tilt(tilt_->x, tilt_->y, tilt_->z);
            if (turn_) world_.device().turn(turn_->x, turn_->y, turn_->z);
            if (noise_) world_.device().noise(*noise_);
            // Counted before the step, so that sounds raised during the first step are printed as
            // frame 1.
            ++frame_;
            step_();
            printSounds();
        }
    }

    void printSounds() {
        // `printed_` marks how far into the heard sounds the printing has got, so calling this
        // again prints just the new ones.
        for (; printed_ < world_.heard().size(); ++printed_) {
            const Sound& sound = world_.heard()[printed_];
            std::cout << "frame " << frame_ << ": " << sound.name() << " \"" << sound.words() << '"' << std::endl;
        }
    }

    Simulation& world_;
    std::function<void()> step_;
    std::optional<SensorReading> tilt_;
    std::optional<SensorReading> turn_;
    std::optional<int> noise_;
    std::size_t printed_ = 0;
    int frame_ = 0;
};

std::string_view resultOf(const com::hub::Turn& turn) {
    // A turn that timed out but was won all the same counts as right.
    if (turn.timedOut() && !turn.won()) return "timeout";
    return turn.won() ? "right" : "wrong";
}

int scriptApp(const Arguments& arguments) {
    Simulation world(arguments.conditions());
    auto& hub = dynamic_cast<com::Glimmet&>(stage().addChild(create<com::Glimmet>("Glimmet")));
    int frames = 0;
    bool wasOver = false;
    const auto step = [&] {
        world.step();
        ++frames;
        const com::hub::Turn* turn = hub.run().turn();
        const bool over = turn && turn->over();
        // A finished turn can stay in place for many frames, so its result is printed only on the
        // frame where it becomes over. Having no turn counts as not over, which readies this for
        // the next one.
        if (over && !wasOver)
            std::cout << turn->row().gameName << " result=" << resultOf(*turn) << " frames=" << frames << '\n';
        wasOver = over;
    };
    return Performance(world, step).run();
}

int scriptTurn(const Arguments& arguments) {
    Turn turn(arguments.words()[0], arguments.level(), arguments.conditions());
    const auto step = [&] {
        const Outcome before = turn.outcome();
        turn.step();
        // Comparing the outcome across the step prints it on the frame where it changes, and not
        // on those after.
        if (turn.outcome() != before)
            std::cout << "result=" << nameOf(turn.outcome()) << " frames=" << turn.frames() << '\n';
    };
    return Performance(turn.world(), step).run();
}

} // namespace

int script(const Arguments& arguments) {
    return arguments.words().empty() ? scriptApp(arguments) : scriptTurn(arguments);
}

} // namespace lab
