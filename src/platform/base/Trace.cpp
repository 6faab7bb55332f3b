#include "platform/base/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace platform {
namespace {

TraceTap* innermostTap = nullptr;

bool traceIsOn() {
    const char* setting = std::getenv("GLIMMET_TRACE");
    return setting != nullptr && std::string_view(setting) == "1";
}

} // namespace

void trace(std::string_view line) {
    static const bool on = traceIsOn();
    const std::string text(line);
    if (on) std::fprintf(stderr, "%s\n", text.c_str());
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

TraceTap::TraceTap(Receiver onError, Receiver onLine)
    : onError_(std::move(onError)), onLine_(std::move(onLine)), outer_(std::exchange(innermostTap, this)) {}

TraceTap::~TraceTap() {
    innermostTap = outer_;
}

} // namespace platform
