/*
 * Gives a test a folder of its own under the system's temporary directory, with helpers that write
 * and read whole files by names relative to it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace support {

/// An empty folder that goes, with all it holds, when the test is over.
class ScratchFolder {
public:
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "glimmet-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot make " + path_);
    }
    ~ScratchFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the same folder a second time, perhaps while the first is in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    void write(const std::string& name, const std::string& contents) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << contents;
    }

    std::string read(const std::string& name) const { return readFile(*this / name); }

    // A file that cannot be opened reads as empty text, just like an empty one.
    static std::string readFile(const std::filesystem::path& path) {
        std::ostringstream contents;
        contents << std::ifstream(path, std::ios::binary).rdbuf();
        return contents.str();
    }

private:
    std::string path_;
};

} // namespace support
