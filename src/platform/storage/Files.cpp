#include "platform/storage/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {
namespace {

template <class Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

void writeDurably(const std::string& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!contents.empty()) contents.remove_prefix(checked(write(file.get(), contents.data(), contents.size())));
    checked(fsync(file.get()));
}

} // namespace

Descriptor::Descriptor(const std::string& path, int flags)
    : descriptor_(checked(open(path.c_str(), flags | O_CLOEXEC, 0666))) {}

Descriptor::~Descriptor() {
    close(descriptor_);
}

std::optional<std::string> readFile(const std::string& path, std::size_t largest) {
    std::optional<Descriptor> opened;
    try {
        // Without waiting, so that a pipe cannot hold the app up before it is turned away.
        opened.emplace(path, O_RDONLY | O_NONBLOCK);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory || error.code() == std::errc::not_a_directory)
            return std::nullopt;
        throw;
    }
    const Descriptor& file = *opened;
    // What was opened is what is judged, whatever the name led to.
    struct stat status {};
    checked(fstat(file.get(), &status));
    if (!S_ISREG(status.st_mode)) throw std::system_error(std::make_error_code(std::errc::not_supported));
    std::string contents;
    std::array<char, 4096> block{};
    while (const auto count = checked(read(file.get(), block.data(), block.size()))) {
        // The size is measured as the file is read, as it may grow after the status was taken.
        if (contents.size() + count > largest) throw std::system_error(std::make_error_code(std::errc::file_too_large));
        contents.append(block.data(), count);
    }
    return contents;
}

void replaceFile(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".new";
    try {
        writeDurably(draft, contents);
        std::filesystem::rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // The rename is only safe from a power cut once the folder is on the disk too. Not every file system can do that.
    const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    fsync(folder.get());
}

} // namespace platform
