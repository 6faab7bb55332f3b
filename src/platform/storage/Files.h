#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An open file or folder, closed with this object. Programs that the app starts do not inherit it.
class Descriptor {
public:
    /// Takes the flags of `open`, and throws `std::system_error`.
    Descriptor(const std::string& path, int flags);
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Nothing when there is no such file. Throws `std::system_error` when there is one that cannot be read, or that is
/// not a plain file (a pipe, a device or a folder, even behind a link), or that holds more than `largest` bytes.
std::optional<std::string> readFile(const std::string& path, std::size_t largest);

/// Leaves the old contents or the new ones whatever happens, a power cut included. Throws `std::system_error`.
void replaceFile(const std::string& path, std::string_view contents);

} // namespace platform
