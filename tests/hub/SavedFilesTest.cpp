#include "fuzz/ProgressCheck.h"
#include "players/Simulation.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

// Files that the fuzzer of the store's reader kept because each led it somewhere new: damaged ones, and ones that
// parse but hold values of every odd kind.
TEST(SavedFiles, EveryFileTheFuzzerKeptLoadsAsProgressThatCanBeUsedAndSavedAgain) {
    int cases = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GLIMMET_STORE_CASES)) {
        const support::ScratchFolder folder;
        std::filesystem::copy_file(entry.path(), folder / "CorvaldineMobile.json");
        const players::Simulation world({.storeFolder = folder.path()});
        EXPECT_EQ(fuzz::checkSavedProgress(), "") << entry.path().filename();
        ++cases;
    }
    EXPECT_GT(cases, 50);
}

} // namespace
