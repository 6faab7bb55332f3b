/*
 * Finds the folders for the app's assets, saved progress and documents. Each call asks the
 * environment, the password database or the file system afresh, and nothing is created here. A
 * variable that holds an absolute path wins, and the home folder is looked up only when it is
 * needed.
 */
#include "platform/base/Folders.h"

#include "platform/base/Trace.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// A relative path in one of these variables is by convention a mistake, to be ignored.
std::optional<fs::path> folderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
    return value;
}

fs::path homeFolder() {
    if (const auto home = folderNamedBy("HOME")) return *home;
    if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
    throw Error("There is no home folder to keep progress in: set HOME");
}

} // namespace

std::string findAssetsFolder() {
    // The link names the running program, so the working directory plays no part. For /opt/bin/app
    // the candidates are /opt/bin/assets and /opt/share/glimmet.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = programFolder / "assets";
    const fs::path installed = programFolder.parent_path() / "share/glimmet";
    std::error_code ignored;
    // With an error code, a folder that cannot be examined counts as absent instead of throwing.
    for (const fs::path& folder : {beside, installed})
        if (fs::is_directory(folder / "library", ignored)) return folder;
    throw Error("The pictures and sounds are missing: they belong in " + beside.string() + " or " + installed.string());
}

std::string userDataFolder() {
    const auto data = folderNamedBy("XDG_DATA_HOME");
    return (data ? *data : homeFolder() / ".local/share") / "glimmet";
}

std::string userDocumentsFolder() {
    const auto documents = folderNamedBy("XDG_DOCUMENTS_DIR");
    return documents ? *documents : homeFolder() / "Documents";
}

} // namespace platform
