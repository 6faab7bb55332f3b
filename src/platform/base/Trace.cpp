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
    for (const TraceTap* tap = innermostTap; tap; tap = tap->outer_)
        if (tap->onLine_) tap->onLine_(text);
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

void report(const std::string& problem) {
    // The trace, when it is on, already goes to standard error.
    if (!traceIsOn()) std::fprintf(stderr, "%s\n", problem.c_str());
    trace(problem);
    for (const TraceTap* tap = innermostTap; tap; tap = tap->outer_)
        if (tap->onError_) return tap->onError_(problem);
}

TraceTap::TraceTap(Receiver onError, Receiver onLine)
    : onError_(std::move(onError)), onLine_(std::move(onLine)), outer_(std::exchange(innermostTap, this)) {}

TraceTap::~TraceTap() {
    innermostTap = outer_;
}

} // namespace platform
