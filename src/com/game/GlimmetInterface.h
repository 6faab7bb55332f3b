#pragma once

#include "com/Platform.h"
#include "com/game/IGlimmetMessageListener.h"
#include "com/sound/SoundManager.h"

#include <map>
#include <variant>

namespace com::game {

/// The contract between the hub and one activity. It carries the level and the hub's messages in, speaks the
/// instruction, and holds the result, which the hub reads every frame.
class GlimmetInterface {
public:
    static constexpr std::string_view INIT = "init";
    static constexpr std::string_view START = "start";
    static constexpr std::string_view REPEATAUDIO = "repeataudio";
    static constexpr std::string_view KILL = "kill";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view RESPONSE = "response";

    static constexpr int EASY = 0;
    static constexpr int MEDIUM = 1;
    static constexpr int HARD = 2;

    static constexpr std::string_view NUMERACY = "numeracy";
    static constexpr std::string_view LITERACY = "literacy";
    static constexpr std::string_view ICT = "ICT";
    static constexpr std::string_view ALL = "all";

    // The values of `playingGame` and `playRes`.
    static constexpr int undecided = 0;
    static constexpr int right = 1;
    static constexpr int wrong = 2;

    /// The activity's scratch record. It lasts one turn.
    using GameData = std::map<std::string, std::variant<int, double, bool, std::string>, std::less<>>;

    /// The turn's result; `wrong` after `kill`.
    int playingGame = undecided;
    /// The response at the moment of the answer.
    int playRes = undecided;
    /// Once a response has been given the countdown stands still.
    bool endTimer = false;

    /// `audio` names the instruction sound; with `autoPlay` it follows the "start" message.
    explicit GlimmetInterface(tools::Callback<std::string_view> handler, std::string audio = {}, bool autoPlay = true);

    int getLevel() const { return level_; }
    GameData& getGameData() { return gameData_; }
    /// By an id of `GlimmetSettings`; 0 for any other.
    int getSetting(int id) const;
    const std::string& getCategory() const { return category_; }
    bool getWhiteboardMode() const { return whiteboardMode_; }

    void playResponse(bool correct);
    void complete(bool correct);

    /// Delivers "init", then erases any result reported meanwhile.
    void test(int level = EASY, bool whiteboardMode = false, std::string_view category = ALL);
    void triggerStart() { handleAppMessage(START); }
    bool isTesting() const { return testing_; }

    /// Called at the end of each whole play of the instruction that starts from now on.
    void setAudioCallback(sound::SoundCallback callback) { audioCallback_ = std::move(callback); }
    void setAudio(std::string_view name) { audio_ = name; }
    /// Plays the instruction from its start. Throws when there is none, and after `kill`.
    void repeatAudio();
    void stopRepeat();

    /// The listener must last for as long as messages are delivered.
    void registerListener(IGlimmetMessageListener& listener) { listeners_.push_back(&listener); }

    void setLevel(int level) { level_ = level; }
    void setGameData(GameData data) { gameData_ = std::move(data); }
    void setSettings(std::vector<int> settings) { settings_ = std::move(settings); }
    void setCategory(std::string_view category) { category_ = category; }
    void setWhiteboardMode(bool on) { whiteboardMode_ = on; }
    void setParent(Clip* app) { app_ = app; }

    /// Silences the instruction for good. Later messages and reports are ignored.
    void kill();
    bool killed() const { return soundManager_.killed(); }

    /// Delivers a message to the handler and then to the listeners.
    void handleAppMessage(std::string_view message);

private:
    tools::Callback<std::string_view> callback_;
    std::string audio_;
    bool autoPlayAudio_;
    sound::SoundCallback audioCallback_;
    Clip* app_ = nullptr;
    int level_ = EASY;
    std::string category_;
    bool whiteboardMode_ = false;
    std::vector<int> settings_;
    bool testing_ = false;
    GameData gameData_;
    std::vector<IGlimmetMessageListener*> listeners_;
    sound::SoundManager soundManager_;
};

} // namespace com::game
