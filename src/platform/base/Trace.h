#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// What the platform and the app throw: a missing symbol, label, child or file, or a damaged one.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes a line to the debug trace, which goes to standard error when GLIMMET_TRACE=1.
void trace(std::string_view line);

/// Runs a handler. An error that it throws is traced and the app goes on.
void guarded(const std::function<void()>& handler);

/// Tells a grown-up something that the app goes on past, such as that there is no sound: on standard error after the
/// app's name, whether or not the trace is on, and to the taps as a line of the trace. The caller says each thing once.
void tell(const std::string& news);

/// Sends the trace and what the app tells to `descriptor` instead of standard error, while standard error is shut for
/// the libraries' sake; -1 sends them to standard error again. The one told no longer uses a descriptor once this
/// returns.
void tellThrough(int descriptor);

/// Tells of a fault that the app goes on past, such as a damaged file, as `tell` does, and to the taps as an error too.
void report(const std::string& problem);

/// Overhears the trace and the errors of handlers for as long as it lives. Tests and the lab use it to fail on them.
class TraceTap {
public:
    using Receiver = std::function<void(const std::string&)>;

    explicit TraceTap(Receiver onError, Receiver onLine = {});
    ~TraceTap();
    TraceTap(const TraceTap&) = delete;
    TraceTap& operator=(const TraceTap&) = delete;

private:
    friend void trace(std::string_view line);
    friend void tell(const std::string& news);
    friend void guarded(const std::function<void()>& handler);
    friend void report(const std::string& problem);

    static void overhear(const std::string& line);

    Receiver onError_;
    Receiver onLine_;
    TraceTap* outer_;
};

} // namespace platform
