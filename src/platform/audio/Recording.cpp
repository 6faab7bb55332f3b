/*
 * Measures MP3 files and shares the results among all mixers in the process. `read` looks a path
 * up under one lock, and opens the file only when it is new or its size or modification time has
 * changed.
 */
#include "platform/audio/Recording.h"

#include "platform/audio/Mp3File.h"
#include "platform/base/Trace.h"

#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unordered_map>

namespace platform {
namespace {

using FileVersion = std::tuple<off_t, time_t, long>;

FileVersion versionOf(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) throw Error("The sound file " + path + " is missing");
    return {status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

Recording measure(const std::string& path) {
    Mp3File file(path);
    // 88200 frames at 44100 a second make 2000.
    const double length = 1000.0 * static_cast<double>(file.countFrames()) / file.rate();
    return {path, std::filesystem::path(path).stem(), file.title(), length};
}

} // namespace

std::shared_ptr<const Recording> Recording::read(const std::string& path) {
    // A sweep makes thousands of mixers over the same files, so what they learn is kept for the process.
    static std::unordered_map<std::string, std::pair<FileVersion, std::shared_ptr<const Recording>>> known;
    static std::mutex mutex;

    const FileVersion version = versionOf(path);
    const std::scoped_lock lock(mutex);
    auto& entry = known[path];
    // If measuring throws, the entry keeps what it had, so a failure is not remembered and the
    // next call tries again.
    if (!entry.second || entry.first != version) entry = {version, std::make_shared<const Recording>(measure(path))};
    return entry.second;
}

} // namespace platform
