#include "platform/base/Trace.h"

#include <cstdio>
#include <cstdlib>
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

} // namespace

void trace(std::string_view line) {
    const std::string text(line);
    if (traceIsOn()) std::fprintf(stderr, "%s\n", text.c_str());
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
    std::fprintf(stderr, "glimmet: %s\n", news.c_str());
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
