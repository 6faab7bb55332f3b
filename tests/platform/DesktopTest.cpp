#include "platform/desktop/Desktop.h"
#include "platform/base/Folders.h"
#include "platform/base/Trace.h"
#include "platform/desktop/Sdl.h"
#include "platform/device/Device.h"
#include "platform/graphics/Gallery.h"
#include "platform/stage/Leaves.h"
#include "platform/stage/Library.h"
#include "platform/stage/Runtime.h"
#include "support/ScratchFolder.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <optional>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

/// Standard error, sent to a file while it lives, which can be read as it fills.
class TellingFile {
public:
    explicit TellingFile(std::string path) : path_(std::move(path)), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        const int file = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(file, STDERR_FILENO);
        ::close(file);
    }
    ~TellingFile() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    TellingFile(const TellingFile&) = delete;
    TellingFile& operator=(const TellingFile&) = delete;

    std::string text() const {
        std::fflush(stderr);
        return support::ScratchFolder::readFile(path_);
    }

private:
    std::string path_;
    int saved_;
};

/// The real main loop on SDL's stand-ins for a display and a sound card, with a red square in the stage's middle.
class DesktopTest : public testing::Test, public Listener {
protected:
    void open(const char* audioDriver) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", audioDriver, 1);
        setenv("SDL_DISKAUDIOFILE", (folder / "speaker").c_str(), 1);
        setenv("SDL_DISKAUDIOFILEIN", (folder / "microphone").c_str(), 1);
        desktop.emplace(false, findAssetsFolder() + "/glimmet.svg");
        app.emplace(Runtime::Setup{library, gallery, desktop->device(), findAssetsFolder() + "/library/sounds"});
        square = &stage().addChild(std::make_shared<Clip>());
        square->addChild(std::make_shared<Shape>(Box{{390, 290, 20, 20}, 0xFF0000}));
        stage().setFrameRate(50);
    }

    ~DesktopTest() override {
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER"}) unsetenv(name);
    }

    void runUntil(const std::function<bool()>& done) {
        stage().enterFrame.add(this, [&] {
            EXPECT_LT(app->now(), 60000) << "It never happened";
            if (done() || app->now() >= 60000) app->device().exit();
        });
        desktop->run(*app);
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }

    static SDL_Window* window() {
        for (Uint32 id = 1; id < 1000; ++id)
            if (SDL_Window* found = SDL_GetWindowFromID(id)) return found;
        return nullptr;
    }

    static Colour pixelAt(int x, int y) {
        const SDL_Surface* surface = SDL_GetWindowSurface(window());
        return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xFFFFFF;
    }

    template <class Event>
    void note(Event& signal, const std::string& text) {
        signal.add(this, [this, text] { notes += text + ' '; });
    }

    const TraceTap tap{[](const std::string& error) { ADD_FAILURE() << error; }};
    support::ScratchFolder folder;
    Library library;
    Gallery gallery{""};
    std::optional<Desktop> desktop;
    std::optional<Runtime> app;
    Clip* square = nullptr;
    std::string notes;
};

TEST_F(DesktopTest, TouchKeysFocusAndClosingReachTheAppInOrder) {
    open("dummy");
    note(square->click, "click");
    note(stage().pointerUp, "up");
    note(stage().keyDown, "key");
    note(app->device().deactivated, "away");
    note(app->device().closing, "closing");
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP, SDL_FINGERDOWN})
        push({.tfinger = {.type = type, .fingerId = 4, .x = 0.5, .y = 0.5}});
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    push({.tfinger = {.type = SDL_FINGERUP, .fingerId = 4, .x = 0.5, .y = 0.5}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    push({.type = SDL_QUIT});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    desktop->run(*app);
    EXPECT_EQ(notes, "up click away up key closing ");
}

TEST_F(DesktopTest, BehindAnotherWindowTheClockStandsStillAndTheScreenMaySleep) {
    open("dummy");
    std::string awake;
    const auto look = [&] { awake += SDL_IsScreenSaverEnabled() ? '-' : 'A'; };
    look();
    app->device().setKeepAwake(true);
    look();
    // The window comes back in front when it is given the keyboard, or, where nobody gives it, when it is pressed.
    static const SDL_Event comebacks[] = {
        {.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 10}},
    };
    std::size_t tried = 0;
    bool away = false;
    bool back = false;
    double lostAt = 0;
    auto lostAtReally = std::chrono::steady_clock::now();
    app->device().deactivated.add(this, [&] {
        look();
        away = true;
        lostAt = app->now();
        lostAtReally = std::chrono::steady_clock::now();
        // From SDL's timer thread, while the loop waits behind.
        SDL_AddTimer(
            300,
            [](Uint32, void* comeback) -> Uint32 {
                push(*static_cast<const SDL_Event*>(comeback));
                return 0;
            },
            const_cast<SDL_Event*>(&comebacks[tried]));
    });
    app->device().activated.add(this, [&] {
        look();
        back = true;
    });
    // An app that never came back would take no frame, and so never see the end of the test's time.
    const SDL_TimerID giveUp = SDL_AddTimer(
        10000,
        [](Uint32, void*) -> Uint32 {
            push({.type = SDL_QUIT});
            return 0;
        },
        nullptr);
    runUntil([&] {
        if (back) {
            const std::chrono::duration<double, std::milli> gapReally = std::chrono::steady_clock::now() - lostAtReally;
            // At 50 frames a second, the first frame after coming back came as though no time had passed.
            EXPECT_GE(gapReally.count(), 300);
            EXPECT_LT(app->now() - lostAt, 100);
            back = away = false;
            ++tried;
        }
        if (tried == std::size(comebacks)) {
            app->device().setKeepAwake(false);
            look();
            return true;
        }
        if (!away) push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
        away = true;
        return false;
    });
    SDL_RemoveTimer(giveUp);
    EXPECT_EQ(awake, "-A-A-A-");
}

TEST_F(DesktopTest, AResizedWindowIsRedrawnAndThePointerFollowsItsNewScale) {
    open("dummy");
    note(square->click, "click");
    int frames = 0;
    runUntil([&] {
        if (++frames != 2) return frames == 5;
        SDL_SetWindowSize(window(), 1500, 300);
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            push({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 754, .y = 146}});
        return false;
    });
    EXPECT_EQ(app->device().screenSize(), (PixelSize{1500, 300}));
    EXPECT_LT(distance(stage().pointer(), {408, 292}), 0.001);
    EXPECT_EQ(notes, "click ");
    EXPECT_EQ(pixelAt(754, 146), 0xFF0000);
    EXPECT_NE(pixelAt(756, 146), 0xFF0000);
}

TEST_F(DesktopTest, WithNoAudioDeviceASoundStillEndsByTheClockAndAGrownUpIsToldOnce) {
    open("none");
    EXPECT_EQ(app->device().microphone(), nullptr);
    const Sound sound = mixer().sound("Click");
    double endedAt = 0;
    mixer().play(sound).complete().add(this, [&] { endedAt = app->now(); });
    testing::internal::CaptureStderr();
    // A device that comes and cannot be opened either is not told of again.
    push({.adevice = {.type = SDL_AUDIODEVICEADDED}});
    runUntil([&] { return endedAt > 0; });
    EXPECT_GE(endedAt, sound.length());
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("glimmet: There is no sound, as no sound device could be opened with "
                                      "SDL_AUDIODRIVER=none \\(.*'none'.*\\)\\. Play goes on in silence\\.\n"));
}

TEST_F(DesktopTest, SoundReachesTheSpeakerAndAgainAfterItIsUnplugged) {
    open("disk");
    mixer().play("Click", {.plays = 99999999});
    int timesHeard = 0;
    runUntil([&] {
        if (folder.read("speaker").find_first_not_of('\0') == std::string::npos) return false;
        // The old device goes on writing to the removed file, so only a new one can fill another.
        std::filesystem::remove(folder / "speaker");
        constexpr Uint32 firstOpenedDevice = 2;
        push({.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = firstOpenedDevice}});
        return ++timesHeard == 2;
    });
}

TEST_F(DesktopTest, ASpeakerThatCannotBeOpenedIsTriedAgainUntilItIs) {
    open("disk");
    // As a sound server that starts late, or restarts, the device cannot be opened until its folder is there.
    const std::filesystem::path later = folder / "later";
    setenv("SDL_DISKAUDIOFILE", (later / "speaker").c_str(), 1);
    mixer().play("Click", {.plays = 99999999});
    // What the speaker tells, read as it is told, so that each step waits for the one before however slow the machine.
    const TellingFile told(folder / "told");
    const auto times = [&](const std::string& words) {
        const std::string text = told.text();
        int count = 0;
        for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) ++count;
        return count;
    };
    bool made = false;
    bool lost = false;
    bool back = false;
    runUntil([&] {
        if (!made && times("in silence") == 1) made = std::filesystem::create_directory(later);
        // Once taken up, the device goes again, and comes back only once a try to open it has failed.
        if (!lost && times("plays again") == 1) {
            lost = true;
            std::filesystem::remove_all(later);
            constexpr Uint32 firstOpenedDevice = 2;
            push({.adevice = {.type = SDL_AUDIODEVICEREMOVED, .which = firstOpenedDevice}});
        }
        if (lost && !back && times("in silence") == 2) back = std::filesystem::create_directory(later);
        return back && times("plays again") == 2 &&
               folder.read("later/speaker").find_first_not_of('\0') != std::string::npos;
    });
    const std::string silence = "glimmet: There is no sound, as no sound device could be opened with "
                                "SDL_AUDIODRIVER=disk \\(.*\\)\\. Play goes on in silence\\.\n";
    const std::string again = "glimmet: Sound plays again\\.\n";
    // Each time.
    EXPECT_THAT(told.text(), testing::MatchesRegex(silence + again + silence + again));
}

// As the speaker's opening and the microphone's lookup may, on two threads.
TEST(Hush, StandardErrorComesBackWhenTheLastOfTwoHushesGoesInWhicheverOrder) {
    const auto file = [](int descriptor) {
        struct stat status {};
        fstat(descriptor, &status);
        return std::pair{status.st_dev, status.st_ino};
    };
    const auto before = file(STDERR_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const auto silent = file(nowhere);
    ::close(nowhere);
    if (before == silent) GTEST_SKIP() << "Standard error is shut already";
    std::optional<Hush> first(std::in_place);
    std::optional<Hush> second(std::in_place);
    first.reset();
    EXPECT_EQ(file(STDERR_FILENO), silent) << "Open again while a hush lives";
    second.reset();
    EXPECT_EQ(file(STDERR_FILENO), before);
}

TEST_F(DesktopTest, TheSpeakerIsLetGoInASilenceAndTakenUpAgainForTheNextSound) {
    open("disk");
    mixer().play("Click");
    const auto written = [&] {
        std::error_code missing;
        return std::filesystem::file_size(folder / "speaker", missing);
    };
    std::uintmax_t quietSize = 0;
    double quietAt = 0;
    std::size_t heardFrom = std::string::npos;
    runUntil([&] {
        if (quietAt == 0 && app->now() >= 6500) {
            quietSize = written();
            quietAt = app->now();
        } else if (quietAt > 0 && app->now() >= quietAt + 500 && !mixer().audible()) {
            EXPECT_EQ(written(), quietSize) << "Silence is still being played";
            mixer().play("Click");
        }
        // Opened again, the device starts the file afresh.
        heardFrom = folder.read("speaker").find_first_not_of('\0');
        return mixer().audible() && written() < quietSize && heardFrom != std::string::npos;
    });
    // 23 ms of silence, as a device just opened may lose its first milliseconds, and then the sound whole. SDL plays a
    // buffer of silence of its own if its thread comes round before the device just opened is set playing, as on a
    // busy machine it may.
    constexpr std::size_t leadInBytes = 1024 * 2 * sizeof(float);
    constexpr std::size_t bufferBytes = 2048 * 2 * sizeof(float);
    const std::size_t ownSilence = heardFrom >= bufferBytes + leadInBytes ? heardFrom - bufferBytes : heardFrom;
    EXPECT_GE(ownSilence, leadInBytes);
    EXPECT_LT(ownSilence, leadInBytes + 64 * 2 * sizeof(float));
}

// The disk driver writes its file as a device feeds a sound server: a pipe that nobody reads is a server that does not
// answer, one that is opened and never read a server that hangs while it plays. It answers when told, or once it has
// waited so long, and hears the device out to its close.
std::future<void> hangingServer(const std::string& pipe, bool whilePlaying, std::future<void> told,
                                std::chrono::seconds patience) {
    return std::async(std::launch::async, [=, told = std::move(told)] {
        int end = whilePlaying ? ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC) : -1;
        told.wait_for(patience);
        if (end < 0) end = ::open(pipe.c_str(), O_RDONLY | O_CLOEXEC);
        for (char part[4096];;) {
            pollfd ready{.fd = end, .events = POLLIN};
            if (poll(&ready, 1, 10000) != 1 || read(end, part, sizeof part) <= 0) break;
        }
        close(end);
    });
}

TEST_F(DesktopTest, ASoundServerThatHangsHoldsUpNeitherPlayNorLeaving) {
    for (const bool whilePlaying : {false, true}) {
        SCOPED_TRACE(whilePlaying ? "hanging while it plays" : "hanging as it opens");
        const std::string pipe = folder / "speaker";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::promise<void> answer;
        // After a time that the app must not wait.
        auto server = hangingServer(pipe, whilePlaying, answer.get_future(), std::chrono::seconds(10));
        open("disk");
        mixer().play("Click", {.plays = 99999999});
        const auto started = std::chrono::steady_clock::now();
        int frames = 0;
        runUntil([&] { return ++frames == 25; });
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        // Half a second of frames and the 1.5 s wait before the device is left to the server, with room for a busy
        // machine, well short of the 10 s that the server waits.
        EXPECT_LT(took.count(), 6);
        EXPECT_EQ(hungSoundThreads(), 1);
        EXPECT_TRUE(SDL_GetWindowFlags(window()) & SDL_WINDOW_HIDDEN) << "The window waits for the sound server";

        answer.set_value();
        server.wait();
        // The thread left behind closes the device at last.
        for (int waited = 0; hungSoundThreads() > 0 && waited < 10000; waited += 10) SDL_Delay(10);
        EXPECT_EQ(hungSoundThreads(), 0);
        app.reset();
        desktop.reset();
        std::filesystem::remove(pipe);
    }
}

TEST_F(DesktopTest, AGrownUpIsToldWhenASoundServerHangsAndWhenItAnswersAgain) {
    for (const bool whilePlaying : {false, true}) {
        SCOPED_TRACE(whilePlaying ? "hanging while it plays" : "hanging as it opens");
        const std::string pipe = folder / "speaker";
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::promise<void> answer;
        auto server = hangingServer(pipe, whilePlaying, answer.get_future(), std::chrono::seconds(30));
        const TellingFile told(folder / "told");
        open("disk");
        mixer().play("Click", {.plays = 99999999});
        bool answered = false;
        runUntil([&] {
            const std::string text = told.text();
            if (!answered && text.find("does not answer") != std::string::npos) {
                answered = true;
                answer.set_value();
            }
            return text.find("plays again") != std::string::npos;
        });
        if (!answered) answer.set_value();
        EXPECT_THAT(told.text(), testing::MatchesRegex("glimmet: There is no sound, as the sound server does not "
                                                       "answer\\. Play goes on in silence\\.\n"
                                                       "glimmet: Sound plays again\\.\n"));
        app.reset();
        desktop.reset();
        server.wait();
        std::filesystem::remove(pipe);
    }
}

TEST_F(DesktopTest, TheMicrophoneIsHeardOnceItIsListenedTo) {
    std::vector<float> hum(11025 * 60);
    for (std::size_t i = 0; i < hum.size(); ++i) hum[i] = 0.1F * std::sin(0.2F * static_cast<float>(i % 6283));
    folder.write("microphone", std::string(reinterpret_cast<const char*>(hum.data()), hum.size() * sizeof(float)));
    open("disk");
    Microphone* microphone = app->device().microphone();
    ASSERT_NE(microphone, nullptr);
    microphone->settings.gain = 70;
    note(microphone->sampleData, "batch");
    runUntil([&] { return !notes.empty(); });
    EXPECT_NEAR(microphone->activityLevel(), 40, 1);
}

} // namespace
} // namespace platform
