#include "platform/stage/Library.h"
#include "art/Catalogue.h"
#include "art/hub/Shell.h"
#include "com/hub/Levels.h"
#include "platform/base/Folders.h"
#include "players/Simulation.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace art {
namespace {

namespace fs = std::filesystem;

/// The first group of each match of `pattern`, in any line of a file or of the files of that kind under a folder.
std::set<std::string> matchesIn(const fs::path& path, const std::string& extension, const std::regex& pattern) {
    std::set<std::string> found;
    if (fs::is_directory(path))
        for (const auto& entry : fs::directory_iterator(path)) found.merge(matchesIn(entry, extension, pattern));
    if (path.extension() != extension) return found;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        found.insert(std::sregex_token_iterator(line.begin(), line.end(), pattern, 1), {});
    return found;
}

/// The pictures and the frame sounds of every symbol in the library, however deeply they lie.
struct Inventory {
    Inventory() {
        for (const std::string& name : library().names()) take(library().art(name));
    }

    void take(const Art& art) {
        if (const PictureName* picture = art.picture()) pictures.insert(picture->name);
        const Symbol* symbol = art.symbol();
        if (!symbol || !symbols.insert(symbol).second) return;
        sounds.insert(symbol->sounds().begin(), symbol->sounds().end());
        for (const Placement& placement : symbol->placements()) take(placement.art);
    }

    std::set<const Symbol*> symbols;
    std::set<std::string> pictures;
    std::set<std::string> sounds;
};

TEST(Library, EveryPictureAndSoundThatASymbolNamesIsThere) {
    players::Simulation world;
    const Inventory inventory;
    for (const std::string& name : inventory.pictures)
        guarded([&] { EXPECT_FALSE(runtime().drawings().picture({name})->bounds().empty()) << name; });
    for (const std::string& name : inventory.sounds) EXPECT_TRUE(mixer().has(name)) << name;
    EXPECT_THAT(world.errors(), testing::IsEmpty());
}

TEST(Library, NoPictureIsUnused) {
    const players::Simulation world;
    const Inventory inventory;
    const fs::path folder = findAssetsFolder() + "/library/pictures";
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        const std::string name = file.lexically_relative(folder).replace_extension();
        // The cast's sheets are a kit, with every expression for every figure whether or not a scene calls for it.
        if (fs::is_directory(file) || name.starts_with("cast/") || inventory.pictures.contains(name)) continue;
        const auto ids = matchesIn(file, ".svg", std::regex(" id=\"([^\"]+)"));
        const auto usedInside = matchesIn(file, ".svg", std::regex("[\"(]#([^\")]+)"));
        EXPECT_FALSE(ids.empty()) << name;
        for (const std::string& id : ids)
            EXPECT_TRUE(usedInside.contains(id) || inventory.pictures.contains(name + '#' + id)) << name << '#' << id;
    }
}

TEST(Library, NoSoundIsUnusedAndNoneThatTheRulesPlayIsMissing) {
    const players::Simulation world;
    const fs::path project = fs::canonical(findAssetsFolder()).parent_path();
    for (const std::string& name :
         matchesIn(project / "src/com", ".cpp", std::regex("\\bplay(?:Sound|Own)?\\(\"(\\w+)\"[,)]")))
        EXPECT_TRUE(mixer().has(name)) << name;

    std::set<std::string> named = Inventory().sounds;
    for (const char* extension : {".cpp", ".h"})
        named.merge(matchesIn(project / "src/com", extension, std::regex("\"(\\w+)\"")));
    named.merge(matchesIn(project / "recordings", ".txt", std::regex("(?:sound|same): (\\w+)")));
    // The rules put some names together from a stem and a number, or from a prefix and a phoneme unit or a cue.
    const auto stem = [](const std::string& name) { return std::regex_replace(name, std::regex("\\d+(Sound)?$"), ""); };
    const auto prefix = [](const std::string& name) { return name.substr(0, name.find('_') + 1); };
    for (const fs::path& file : fs::directory_iterator(project / "assets/library/sounds")) {
        const std::string name = file.stem();
        EXPECT_TRUE(named.contains(name) || named.contains(stem(name)) || named.contains(prefix(name))) << name;
    }
}

TEST(Library, EverySymbolCanBeMadeAndShownOnEachOfItsFrames) {
    players::Simulation world;
    for (const std::string& name : library().names()) {
        guarded([&] {
            const auto clip = create(name);
            for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
                clip->gotoAndStop(frame);
                clip->bounds();
                stage().settle();
            }
        });
        EXPECT_THAT(std::exchange(world.errors(), {}), testing::IsEmpty()) << name;
    }
}

// A child who cannot read goes by position: every question the app asks has its tick on the left, its cross on the
// right.
TEST(Library, EveryYesOrNoQuestionHasItsTickOnTheLeft) {
    players::Simulation world;
    const auto quit = create("QuitPanel");
    const auto dialog = create("DialogBox");
    dialog->gotoAndStop("confirm");
    const auto root = create("Glimmet");
    root->gotoAndStop(hub::menuFrame);
    const Clip& shop = root->child("shopWindow.confirmPurchase");
    const std::pair<const Clip*, const Clip*> questions[]{
        {&quit->child("yesButton"), &quit->child("noButton")},
        {&dialog->child("yesButton"), &dialog->child("noButton")},
        {&shop.child("buyButton"), &shop.child("closeButton")},
    };
    for (const auto& [tick, cross] : questions)
        EXPECT_LT(tick->localToStage({}).x, cross->localToStage({}).x) << tick->parent()->name();
}

TEST(Library, EveryRowOfTheTableHasItsActivity) {
    EXPECT_EQ(activityNames().size(), 53);
    for (const auto& row : com::hub::allLevels()) EXPECT_THAT(activityNames(), testing::Contains(row.gameName));
}

} // namespace
} // namespace art
