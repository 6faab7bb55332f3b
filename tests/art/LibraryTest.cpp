#include "platform/stage/Library.h"
#include "art/Catalogue.h"
#include "players/Simulation.h"

#include <gmock/gmock.h>

#include <set>

namespace art {
namespace {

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

} // namespace
} // namespace art
