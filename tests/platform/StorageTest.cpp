/*
 * Checks that saved values survive relaunches, bad files, a full disk and sudden death of the
 * process. Each test has its own scratch folder, and launch stands for a new start of the program:
 * it ends the Storage before and opens the store from disk again. Tests plant a file, launch, then
 * look at the values read and at what lies in the folder. Those that could hang or must be killed
 * run the store in a forked child.
 */
#include "platform/storage/Storage.h"
#include "platform/base/Trace.h"
#include "support/ScratchFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <functional>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

using Stickers = std::vector<std::pair<int, bool>>;
using Texts = std::vector<std::string>;

class StorageTest : public testing::Test {
protected:
    // Ending the old Storage first matters because a folder admits one at a time. It does not
    // flush, so values set since the last flush are lost. Use only the reference from the latest
    // launch.
    Store& launch() {
        storage.reset();
        return storage.emplace(folder.path()).open("Save");
    }

    // Declared before the storage so that it is destroyed after it, when nothing has the folder
    // open.
    support::ScratchFolder folder;
    std::optional<Storage> storage;
};

TEST_F(StorageTest, WhatIsFlushedIsThereAtTheNextLaunchBesideKeysItDoesNotKnow) {
    folder.write("Save.json", R"({"later": {"a": 1}})");
    Store& store = launch();
    store.set("timed", false);
    store.set("games", Texts{"Café", "\"b\""});
    store.set("stickers", Stickers{{7, true}, {99, false}});
    store.set("subjects", std::vector{true, false});
    EXPECT_TRUE(store.flush());
    store.set("best", 5);

    const Store& again = launch();
    EXPECT_EQ(again.get<bool>("timed"), false);
    EXPECT_EQ(again.get<Texts>("games"), (Texts{"Café", "\"b\""}));
    EXPECT_EQ(again.get<Stickers>("stickers"), (Stickers{{7, true}, {99, false}}));
    EXPECT_EQ(again.get<int>("best"), std::nullopt);
    EXPECT_EQ(folder.read("Save.json"), R"({"games":["Café","\"b\""],"later":{"a":1},"stickers":[[7,true],[99,false]],)"
                                        R"("subjects":[true,false],"timed":false})"
                                        "\n");
}

TEST_F(StorageTest, AValueOfAnotherKindReadsAsAbsent) {
    // The huge number is 2^32 + 1, which cut to 32 bits would pass for 1. A whole number written
    // as 3.0 does count as an int, but true does not.
    folder.write("Save.json", R"({"null": null, "text": "3", "half": 2.5, "huge": 4294967297, "flag": true,
                                  "whole": 3.0, "mixed": [1, "2"], "short": [[1]]})");
    const Store& store = launch();
    for (const char* key : {"null", "text", "half", "huge", "flag", "mixed"})
        EXPECT_EQ(store.get<int>(key), std::nullopt) << key;
    EXPECT_EQ(store.get<int>("whole"), 3);
    EXPECT_EQ(store.get<bool>("whole"), std::nullopt);
    EXPECT_EQ(store.get<std::vector<int>>("whole"), std::nullopt);
    EXPECT_EQ(store.get<std::vector<int>>("mixed"), std::nullopt);
    EXPECT_EQ(store.get<Stickers>("short"), std::nullopt);

    // Read element by element, a list keeps what it can.
    using testing::ElementsAre;
    using testing::Optional;
    EXPECT_THAT(store.getEach<int>("mixed"), Optional(ElementsAre(1, std::nullopt)));
    EXPECT_THAT(store.getEach<Stickers::value_type>("short"), Optional(ElementsAre(std::nullopt)));
    EXPECT_EQ(store.getEach<int>("whole"), std::nullopt);
    EXPECT_EQ(store.getEach<int>("absent"), std::nullopt);
}

TEST_F(StorageTest, EveryFileThatCannotBeParsedIsKeptUnderANameOfItsOwn) {
    // Balanced, but nested 100000 deep, which could exhaust the stack of a parser that recurses.
    // Among the other cases, "[1]" is valid JSON but no object, and 1e999 overflows a double.
    const std::string bottomless = R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + '}';
    const std::vector<std::pair<std::string, std::string>> cases{{R"({"best": 1)", "Save.json.damaged"},
                                                                 {"", "Save.json.damaged-2"},
                                                                 {"[1]", "Save.json.damaged-3"},
                                                                 {R"({"best": 1e999})", "Save.json.damaged-4"},
                                                                 {bottomless, "Save.json.damaged-5"}};
    for (const auto& [contents, keptAs] : cases) {
        folder.write("Save.json", contents);
        Store& store = launch();
        EXPECT_EQ(store.get<int>("best"), std::nullopt);
        store.set("best", 2);
        EXPECT_TRUE(store.flush());
        EXPECT_TRUE(std::filesystem::exists(folder / keptAs));
    }
    // Compared only after the last case, to show that no later file replaced an earlier one. The
    // plain == keeps a failure from printing 200000 characters.
    for (const auto& [contents, keptAs] : cases) EXPECT_TRUE(folder.read(keptAs) == contents) << keptAs;
}

TEST_F(StorageTest, WhatIsNoPlainFileOfASaneSizeIsKeptAsideAtOnceWithoutBeingRead) {
    namespace fs = std::filesystem;
    // Well-formed and just over 2 MiB, so if it were read, best would be 1 and the child would
    // report failure.
    const std::string huge = R"({"best": 1, "pad": ")" + std::string(2 << 20, 'x') + "\"}";
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> cases{
        {"a link to an endless device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a pipe with no writer", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const std::string& path) { fs::create_directory(path); }},
        {"a file too large", [&](const std::string& path) { std::ofstream(path) << huge; }},
    };
    for (const auto& [what, make] : cases) {
        fs::remove_all(folder / "Save.json");
        fs::remove_all(folder / "Save.json.damaged");
        make(folder / "Save.json");
        const auto kept = fs::symlink_status(folder / "Save.json").type();
        // The parent must let go of the folder, or the child's launch would be refused.
        storage.reset();
        // A launch that reads what it should not never ends or eats the memory, so it runs apart, on a deadline.
        const pid_t launcher = fork();
        ASSERT_GE(launcher, 0);
        if (launcher == 0) {
#ifndef __SANITIZE_ADDRESS__
            // One GiB of address space makes endless reading fail soon. AddressSanitizer reserves
            // far more than that for itself, so its builds go without the limit.
            const rlimit memory{1 << 30, RLIM_INFINITY};
            setrlimit(RLIMIT_AS, &memory);
#endif
            try {
                Store& store = launch();
                const bool defaults = !store.get<int>("best");
                store.set("best", 2);
                // Leaves without running destructors, since the child's copy of the scratch folder
                // would delete the one that the parent still uses. The exit code carries the
                // verdict.
                _exit(defaults && store.flush() ? 0 : 1);
            } catch (...) {
                _exit(1);
            }
        }
        int status = -1;
        // Polls for up to five seconds, 500 times 10 ms. While the child runs, status stays -1,
        // which is also how a hang is told from an exit below.
        for (int waited = 0; waited < 500 && waitpid(launcher, &status, WNOHANG) == 0; ++waited) usleep(10000);
        if (status == -1) {
            kill(launcher, SIGKILL);
            waitpid(launcher, nullptr, 0);
        }
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << what << " was read, or the launch hung";
        EXPECT_EQ(fs::symlink_status(folder / "Save.json.damaged").type(), kept) << what;
        EXPECT_EQ(launch().get<int>("best"), 2) << what;
    }
    EXPECT_EQ(fs::file_size(folder / "Save.json.damaged"), huge.size());
}

TEST_F(StorageTest, AFullDiskIsReportedOnceLeavesTheOldFileAndLosesNothingWhenThereIsRoomAgain) {
    folder.write("Save.json", R"({"best": 1})");
    Store& store = launch();
    store.set("games", Texts(2000, "game"));

    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // The list takes about 14000 bytes, so a limit of 1000 stops the write midway. The hard limit
    // is kept, as an ordinary process could not raise it again. With SIGXFSZ ignored, the write
    // returns an error instead of killing the test.
    const rlimit full{1000, roomy.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStderr();
    setrlimit(RLIMIT_FSIZE, &full);
    // The second flush runs only if the first fails. Both must fail, yet the pattern below allows
    // just one line of output.
    const bool saved = store.flush() || store.flush();
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]*Save.json[^\n]*\n"));
    EXPECT_FALSE(saved);
    EXPECT_EQ(folder.read("Save.json"), R"({"best": 1})");
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(launch().get<Texts>("games"), Texts(2000, "game"));
}

TEST_F(StorageTest, PlayGoesOnWhenTheFolderCannotBeMade) {
    folder.write("file", "");
    // A plain file stands where the parent folder should be, so no folder can be made under it.
    Storage homeless(folder / "file/glimmet");
    homeless.open("Save").set("best", 4);
    EXPECT_FALSE(homeless.open("Save").flush());
    EXPECT_EQ(homeless.open("Save").get<int>("best"), 4);
}

TEST_F(StorageTest, OnlyOneCopyHasTheFolderAtATime) {
    launch();
    EXPECT_THROW(Storage{folder.path()}, Error);
    storage.reset();
    EXPECT_NO_THROW(Storage{folder.path()});
}

TEST_F(StorageTest, AWriterKilledAtAnyMomentLeavesAWholeStore) {
    const auto save = [](Store& store, int round) {
        store.set("round", round);
        // A hundred copies of the round number, so that a file mixing two saves would show. The
        // parentheses matter: braces would make a list of two numbers.
        store.set("counts", std::vector(100, round));
        store.flush();
    };
    // Without this first save, a writer killed before its own would leave no round to read, and -1
    // would fail the check.
    save(launch(), 0);
    std::mt19937 random(1);
    int lastRound = 0;
    // At least 60 kills, and more until 20 rounds have been saved. The longest delay grows from 10
    // ms by 0.2 ms a kill, so a slow machine also gets to save in the end.
    for (int kills = 0; kills < 60 || lastRound < 20; ++kills) {
        Store& store = launch();
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            for (int round = lastRound + 1;; ++round) save(store, round);
        usleep(random() % (10000 + 200 * kills));
        kill(writer, SIGKILL);
        // Reaped before the relaunch, so that nothing still writes to the folder when it is read.
        waitpid(writer, nullptr, 0);

        const Store& left = launch();
        const int round = left.get<int>("round").value_or(-1);
        ASSERT_GE(round, lastRound);
        ASSERT_TRUE(left.get<std::vector<int>>("counts") == std::vector(100, round));
        ASSERT_LT(kills, 1000) << "The writer never gets to save";
        lastRound = round;
    }
}

} // namespace
} // namespace platform
