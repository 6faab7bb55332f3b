#include "platform/base/Trace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

TraceTap* innermostTap = nullptr;

bool traceIsOn() {
    static const bool on = [] {
        const char* setting = std::getenv("GLIMMET_TRACE");
        return setting != nullptr && std::string_view(setting) == "1";
    }();
    return on;
}

/// Where a line for a grown-up goes instead of standard error, if anywhere, and the lock that a line is written under.
struct Telling {
    std::mutex lock;
    int descriptor = -1;
};

Telling& telling() {
    static Telling state;
    return state;
}

/// Writes a line, on whichever thread, where a grown-up reads it.
void writeLine(std::string text) {
    text += '\n';
    Telling& state = telling();
    const std::lock_guard lock(state.lock);
    if (state.descriptor < 0) {
        std::fputs(text.c_str(), stderr);
        return;
    }
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = write(state.descriptor, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void tellThrough(int descriptor) {
    Telling& state = telling();
    const std::lock_guard lock(state.lock);
    std::fflush(stderr);
    state.descriptor = descriptor;
}

void trace(std::string_view line) {
    const std::string text(line);
    if (traceIsOn()) writeLine(text);
    TraceTap::overhear(text);
}

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        trace(std::string("Error: ") + error.what());
        for (const TraceTap* tap = innermostTap; tap; tap = tap->outer_)
            if (tap->onError_) return tap->onError_(error.what());
    }
}

void tell(const std::string& news) {
    // In the app's own voice, whether or not the trace is on; the trace hears it without the name.
    writeLine("glimmet: " + news);
    TraceTap::overhear(news);
}

void report(const std::string& problem) {
    tell(problem);
    for (const TraceTap* tap = innermostTap; tap; tap = tap->outer_)
        if (tap->onError_) return tap->onError_(problem);
}

void TraceTap::overhear(const std::string& line) {
    for (const TraceTap* tap = innermostTap; tap; tap = tap->outer_)
        if (tap->onLine_) tap->onLine_(line);
}

TraceTap::TraceTap(Receiver onError, Receiver onLine)
    : onError_(std::move(onError)), onLine_(std::move(onLine)), outer_(std::exchange(innermostTap, this)) {}

TraceTap::~TraceTap() {
    innermostTap = outer_;
}

} // namespace platform
