#include "platform/storage/Storage.h"

#include "platform/base/Trace.h"
#include "platform/storage/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>

namespace platform {

Storage::Storage(std::string folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    try {
        std::filesystem::create_directories(folder_);
        lock_ = std::make_unique<Descriptor>(folder_, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error&) {
        return; // Play goes on without a folder; the first flush reports it.
    }
    // The folder itself is locked, which works on a full or read-only disk and ends with the process.
    if (flock(lock_->get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw Error("Another copy is already running with the progress in " + folder_);
}

Storage::~Storage() = default;

Store& Storage::open(std::string_view name) {
    for (const auto& [storeName, store] : stores_)
        if (storeName == name) return *store;
    const std::string path = folder_.empty() ? "" : folder_ + '/' + std::string(name) + ".json";
    return *stores_.emplace_back(name, std::make_unique<Store>(path)).second;
}

} // namespace platform
