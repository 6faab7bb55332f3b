/*
 * Checks the life of a GlimmetInterface from init through start to kill. test() sends the init
 * message, triggerStart() sends start and plays the instruction, and the handler reports results
 * through playResponse() and complete(). The outcome is read from public fields, the simulated
 * mixer and a shared log.
 */
#include "com/game/GlimmetInterface.h"

#include "com/game/GlimmetSettings.h"
#include "support/World.h"

namespace {

using namespace com;
using namespace com::game;
using testing::ElementsAre;
using testing::IsEmpty;

using GlimmetInterfaceTest = support::World;

struct Eavesdropper : IGlimmetMessageListener {
    Eavesdropper(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void handleMessage(std::string_view message) override { log.push_back(name + ' ' + std::string(message)); }

    std::string name;
    std::vector<std::string>& log;
};

TEST_F(GlimmetInterfaceTest, DeliversToTheHandlerThenTheListenersAndThenSpeaks) {
    std::vector<std::string> log;
    Eavesdropper handler("handler", log), a("a", log), b("b", log);
    GlimmetInterface game({&Eavesdropper::handleMessage, &handler}, "Ding");
    game.registerListener(a);
    game.registerListener(b);
    // Sound starts go into the same log as the messages, so the expected list fixes their order
    // against each other.
    mixer().started.add(&world, [&](const Sound& sound) { log.push_back(sound.name()); });
    game.test();
    game.triggerStart();
    EXPECT_THAT(log, ElementsAre("handler init", "a init", "b init", "handler start", "a start", "b start", "Ding"));
}

TEST_F(GlimmetInterfaceTest, ErasesAResultReportedDuringInitButKeepsALaterOne) {
    // The handler captures game before it is constructed, which works because it is first called
    // from test(). It reports the same result on init and on start, so the difference between the
    // two checks comes from the interface.
    GlimmetInterface game([&game] {
        EXPECT_EQ(game.getLevel(), GlimmetInterface::HARD);
        game.playResponse(true);
        game.complete(false);
    });
    const auto result = [&] { return std::tuple(game.playingGame, game.playRes, game.endTimer); };
    game.test(GlimmetInterface::HARD);
    EXPECT_EQ(result(), std::tuple(0, 0, false));
    game.triggerStart();
    EXPECT_EQ(result(), std::tuple(2, 1, true));
    EXPECT_THAT(world.heard(), IsEmpty());
    EXPECT_THROW(game.repeatAudio(), Error);
}

TEST_F(GlimmetInterfaceTest, ReportsEachWholePlayOfTheInstruction) {
    int ends = 0;
    GlimmetInterface game({}, "Ding");
    game.setAudioCallback([&] { ++ends; });
    game.triggerStart();
    // Restarts the instruction before it has ended. The play cut short is not reported, so 60
    // frames later there is one end, not two.
    game.repeatAudio();
    world.step(60);
    EXPECT_EQ(ends, 1);
    game.repeatAudio();
    world.step(60);
    EXPECT_EQ(ends, 2);
}

TEST_F(GlimmetInterfaceTest, IsSilentAndDeafAfterKill) {
    GlimmetInterface game({}, "Ding");
    game.triggerStart();
    game.kill();
    game.kill();
    game.playResponse(true);
    game.complete(true);
    game.triggerStart();
    EXPECT_THROW(game.repeatAudio(), Error);
    EXPECT_FALSE(mixer().nextEventAt());
    EXPECT_EQ(std::pair(game.playingGame, game.playRes), std::pair(2, 0));
}

TEST_F(GlimmetInterfaceTest, SettingsFallBackOnTheDefaults) {
    GlimmetInterface game({});
    EXPECT_EQ(game.getSetting(GlimmetSettings::LETTERSTYLE), GlimmetSettings::PRINT);
    // The list holds one entry, so a setting beyond it, such as CURSIVE_Z, still reads as its
    // default.
    game.setSettings({GlimmetSettings::CURSIVE});
    EXPECT_EQ(game.getSetting(GlimmetSettings::LETTERSTYLE), GlimmetSettings::CURSIVE);
    EXPECT_EQ(game.getSetting(GlimmetSettings::CURSIVE_Z), 0);
    EXPECT_EQ(game.getSetting(25), 0);
}

} // namespace
