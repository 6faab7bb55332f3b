/*
 * Guards what leaves the app: a link reaches the device's own `browse` only as a printable web
 * address, and `closing` goes out once at most.
 */
#include "platform/device/Device.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

bool isWebAddress(std::string_view address) {
    // Taken as unsigned, bytes from 0x80 up pass, while spaces and control characters fail.
    const bool printable = std::ranges::all_of(address, [](unsigned char c) { return c > ' ' && c != 0x7F; });
    return printable && (address.starts_with("http://") || address.starts_with("https://"));
}

} // namespace

void Device::openLink(std::string_view address) {
    if (isWebAddress(address))
        browse(std::string(address));
    else if (address.empty())
        trace("Link not opened: it has no address");
    else
        trace("Link not opened: " + std::string(address) + " is not a web address");
}

void Device::exit() {
    if (!std::exchange(exited_, true)) closing.emit();
}

} // namespace platform
