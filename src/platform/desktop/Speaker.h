#pragma once

#include "platform/desktop/Sdl.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class Mixer;

/// Plays a mixer on the default audio device, following it as it is unplugged and plugged in. Without one, or with a
/// sound server that stops answering, it is silent, says so once on standard error, and keeps looking for one. While
/// nothing is to be heard it lets the device go, so that neither the app nor a sound server mixes silence. The device
/// is opened and closed beside the app's thread, one at a time, so that a sound server that hangs never holds up play,
/// nor leaving: a speaker that goes waits a little for its device and then leaves it to the sound server.
class Speaker {
public:
    explicit Speaker(Mixer& mixer);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void handle(const SDL_Event& event);
    /// Lets the device go after a spell of silence and opens it again for the next sound; while there is none to be
    /// had, tries again at most once a second.
    void update();

private:
    struct Line;

    static void fill(void* line, Uint8* buffer, int bytes);
    void startOpening();
    void startClosing();
    void startWork(std::function<void()> task);
    /// Whether an opening or a closing is still under way. One that has ended is taken in.
    bool busy();
    void takeInOpening();
    /// Tells a grown-up that sound plays again, if they were told that it had gone.
    void heardAgain();
    void goSilentAsTheServerHangs();
    void goSilent(const std::string& why);

    Mixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
    /// Shared with the threads that open, close and play the device, which a hung sound server can keep past the
    /// speaker's end.
    std::shared_ptr<Line> line_;
    /// A thread of SDL's own, which frees what SDL keeps for the thread, such as its last error, when it ends.
    SDL_Thread* work_ = nullptr;
    bool opening_ = false;

    /// Let go in a silence, rather than lost.
    bool resting_ = false;
    bool lost_ = false;
    Uint64 quietSince_ = 0;
    Uint64 nextTryAt_ = 0;
    bool toldOfSilence_ = false;
    /// Whether the silence told of is a sound server that hangs.
    bool hangTold_ = false;
    /// When the opening or closing under way began, when the app last looked, and since when it has been awake.
    Uint64 workSince_ = 0;
    Uint64 updatedAt_ = 0;
    Uint64 awakeSince_ = 0;
};

} // namespace platform
