#include "platform/storage/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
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

std::optional<std::string> readFile(const std::string& path) {
    if (!std::filesystem::exists(path)) return std::nullopt;
    const Descriptor file(path, O_RDONLY);
    std::string contents;
    std::array<char, 4096> block{};
    while (const auto count = checked(read(file.get(), block.data(), block.size())))
        contents.append(block.data(), count);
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
