#pragma once

#include <memory>
#include <string>

namespace platform {

/// What is known of an MP3 file without decoding it.
struct Recording {
    /// Empty for the silence that stands in for a file that cannot be read.
    std::string path;
    std::string name;
    std::string words;
    /// In milliseconds; always above zero.
    double length = 0;

    /// Reads the file's headers, once for each version of the file. Throws an error that names a missing or damaged
    /// one.
    static std::shared_ptr<const Recording> read(const std::string& path);
};

} // namespace platform
