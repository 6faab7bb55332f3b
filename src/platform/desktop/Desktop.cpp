#include "platform/desktop/Desktop.h"

#include "platform/base/Trace.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/Input.h"
#include "platform/desktop/Speaker.h"
#include "platform/stage/Runtime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace platform {
namespace {

/// A mouse may report a thousand times a second; what it drags is redrawn no more often than a screen can show.
constexpr double shortestRedrawGap = 1000.0 / 60;
/// How often the loop looks after the sound device, the sensors and the microphone while the app stands still behind
/// other windows, in milliseconds.
constexpr int behindWake = 1000;

double realTime() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

struct Desktop::Machine {
    Machine(bool fullScreen, const std::string& icon) : window(fullScreen, icon) {}

    Sdl sdl;
    Window window;
    DesktopDevice device{window};
};

class Desktop::Loop {
public:
    Loop(Machine& machine, Runtime& runtime)
        : window_(machine.window), device_(machine.device), runtime_(runtime), speaker_(runtime.mixer()) {}

    void run() {
        while (!device_.exited() && !runtime_.device().exited()) {
            followTheFront();
            if (behindSince_) {
                waitBehind();
                continue;
            }
            if (now() >= redrawAt_) redraw();
            SDL_Event event;
            const bool arrived = SDL_WaitEventTimeout(&event, millisecondsToSleep()) != 0;
            const double time = now();
            const bool somethingWasDue = time >= runtime_.nextEventAt();
            if (runtime_.advanceTo(time))
                redrawAt_ = 0;
            else if (arrived || somethingWasDue)
                redrawAt_ = std::min(redrawAt_, drawnAt_ + shortestRedrawGap);
            if (arrived) handleAllFrom(event);
            device_.update();
            speaker_.update();
        }
        runtime_.device().exit();
    }

private:
    double now() const { return (behindSince_ ? *behindSince_ : realTime()) - startedAt_; }

    /// While another program's window is in front, the app stands still, as an app does on a phone in the background:
    /// its clock stops, so that no turn runs on unseen, and it takes up again where it was.
    void followTheFront() {
        if (!device_.inFront() && !behindSince_) behindSince_ = realTime();
        if (device_.inFront() && behindSince_) {
            startedAt_ += realTime() - *behindSince_;
            behindSince_.reset();
        }
    }

    /// Takes the window system's events without moving the app on, and after each redraws what they changed, if
    /// anything: what the window system asks for again, or what a press did.
    void waitBehind() {
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, behindWake)) {
            handleAllFrom(event);
            redraw();
        }
        device_.update();
        speaker_.update();
    }

    int millisecondsToSleep() const {
        return static_cast<int>(std::ceil(std::max(std::min(runtime_.nextEventAt(), redrawAt_) - now(), 0.0)));
    }

    void handleAllFrom(SDL_Event& event) {
        while (!device_.exited()) {
            window_.handle(event);
            speaker_.handle(event);
            device_.handle(event);
            deliverInput(event, window_, runtime_.stage());
            if (!SDL_PollEvent(&event)) return;
        }
    }

    void redraw() {
        drawnAt_ = now();
        redrawAt_ = INFINITY;
        guarded([&] { window_.draw(runtime_.stage()); });
        window_.setHandCursor(runtime_.stage().showsHand());
    }

    Window& window_;
    DesktopDevice& device_;
    Runtime& runtime_;
    Speaker speaker_;
    double startedAt_ = realTime() - runtime_.now();
    /// When another program's window came in front, by the real clock.
    std::optional<double> behindSince_;
    double drawnAt_ = 0;
    double redrawAt_ = 0;
};

Desktop::Desktop(bool fullScreen, const std::string& icon) : machine_(std::make_unique<Machine>(fullScreen, icon)) {}
Desktop::~Desktop() = default;

Device& Desktop::device() {
    return machine_->device;
}

void Desktop::run(Runtime& runtime) {
    machine_->window.show();
    Loop loop(*machine_, runtime);
    loop.run();
    // Letting the sound device go takes a tenth of a second, and longer with a sound server that hangs: the window goes
    // at once.
    machine_->window.hide();
}

Point Desktop::arrowKeys() const {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return {static_cast<double>(held[SDL_SCANCODE_RIGHT] - held[SDL_SCANCODE_LEFT]),
            static_cast<double>(held[SDL_SCANCODE_DOWN] - held[SDL_SCANCODE_UP])};
}

void showFailure(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Glimmet", message.c_str(), nullptr);
}

} // namespace platform
