// Gives the store's reader any bytes at all, as a damaged or hand-edited file would, and stops at the first input
// that it cannot take in its stride: every value must read as absent or as a whole value of its kind, a file that
// cannot be understood must be kept aside byte for byte, and what is written back must read the same again.

#include "platform/storage/Storage.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

using namespace platform;

constexpr const char* keys[] = {"category",
                                "timed",
                                "muted",
                                "difficultyProgression",
                                "disabledLevels",
                                "bestScore",
                                "totalScore",
                                "spentScore",
                                "stickersBought",
                                "levelsBought",
                                "levelsPlayed",
                                "playCount",
                                "stickersUnlocked",
                                "achievementsUnlocked",
                                "subjectsOn"};

using Kinds = std::tuple<bool, int, std::string, std::vector<bool>, std::vector<int>, std::vector<std::string>,
                         std::vector<std::pair<int, bool>>>;

const std::string& folder() {
    static const std::string made = [] {
        std::string path = std::filesystem::temp_directory_path() / "glimmet-fuzz-XXXXXX";
        if (!mkdtemp(path.data())) std::abort();
        return path;
    }();
    return made;
}

std::string contentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

/// Whether two stores hold the same for every key, read as every kind.
bool sameEverywhere(const Store& one, const Store& other) {
    bool same = true;
    for (const char* key : keys)
        std::apply(
            [&](auto... kind) {
                ((same = same && one.get<decltype(kind)>(key) == other.get<decltype(kind)>(key)), ...);
            },
            Kinds{});
    return same;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = folder() + "/progress.json";
    const std::string given(reinterpret_cast<const char*>(data), size);
    std::filesystem::remove_all(folder());
    std::filesystem::create_directories(folder());
    std::ofstream(path, std::ios::binary) << given;

    Store store(path);
    if (!std::filesystem::exists(path)) {
        if (contentsOf(path + ".damaged") != given) fail("a file set aside is not the file that was given");
        return 0;
    }
    store.set("probe", 7);
    if (!store.flush()) fail("a store that was read cannot be written back");
    const Store again(path);
    if (!std::filesystem::exists(path)) fail("a store written back cannot be read");
    if (again.get<int>("probe") != 7 || !sameEverywhere(store, again)) fail("what was written back reads otherwise");
    return 0;
}
