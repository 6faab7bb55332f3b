#pragma once

#include "com/games/Activity.h"
#include "com/phonics/PhonicsAudio.h"

namespace com::games {

/// The robot says an adjective, and the cat and the dog each hold up a picture or a word. The child taps the one that
/// starts with the same sound; the robot eats it and shows it on its head, and the narrator says the two words.
class LIT_AlliterationRobot : public Activity {
public:
    /// An animal's outer clip shows this frame when the things are word cards.
    static constexpr int wordFrame = 56;
    // Its inner clip with a picture: holding it up, and the throw. With a card: holding it up.
    static constexpr int holdFrame = 13;
    static constexpr int firstThrowFrame = 14;
    static constexpr int lastThrowFrame = 55;
    static constexpr int cardHoldFrame = 2;
    // The inner mouth: the end of "eat_0", the card's arrival in "eat_1", and the end of that.
    static constexpr int pictureEatenFrame = 53;
    static constexpr int cardCaughtFrame = 58;
    static constexpr int cardEatenFrame = 64;
    /// The robot's head opens after this frame.
    static constexpr int digestedFrame = 27;
    static constexpr int headRestFrame = 6;
    static constexpr int headOpenFrame = 11;

    struct Pair {
        std::string noun, adjective;

        std::string label() const { return noun + '_' + adjective; }
    };

    /// A noun of the level and one of its adjectives, from labels such as "pig_pink". The noun does not begin with
    /// `unlike`.
    static Pair drawPair(const std::vector<Label>& labels, const GlimmetInterface& app, char unlike = 0);
    /// The pair that the robot says. Where the animals hold `pictures`, it is not one whose picture a child would call
    /// by a name that begins with another sound (the ram, a sheep, for "rough"), as then neither picture would seem to
    /// begin with the robot's sound.
    static Pair drawTarget(const std::vector<Label>& labels, const GlimmetInterface& app, bool pictures);
    /// The other animal's pair beside `target`'s noun: a noun that begins with another letter and, where the animals
    /// hold `pictures`, is not drawn so that a child would call it by a name that begins as `target` does.
    static Pair drawOther(const std::vector<Label>& labels, const GlimmetInterface& app, std::string_view target,
                          bool pictures);

    explicit LIT_AlliterationRobot(const Symbol& symbol);

private:
    struct Animal {
        std::string name;
        Clip& outer;
        Pair held{};
        std::shared_ptr<Clip> wordDisplay{};

        Clip& inner() const { return outer.child(name); }
    };
    enum class Narrating { Nothing, Adjective, Noun };

    void generateQuestion() override;
    void startGame() override;
    void update() override;
    void repeatInstruction() override;
    void disableInput() override;

    const Animal& thrower() const { return animals_[correctSide_]; }
    const Pair& target() const { return thrower().held; }
    bool robotSpeaking() const { return mouth_.currentFrame() != 1; }

    void holdPicture(const Animal& animal);
    void holdCard(Animal& animal);
    void listenTo(const Animal& animal);
    void playInstructions();
    void sayAdjective();
    void narrate(std::string_view word);
    void answer(const Animal& animal);
    void eat();
    void showOnHead();
    void blink(const Animal& animal);
    void runNarrator();
    void runInstructions();

    Clip& robot_ = child("robot");
    Clip& mouth_ = robot_.child("mouth");
    Clip& innerMouth_ = mouth_.child("mouth");
    Clip& head_ = robot_.child("head");
    Clip& headDisplay_ = head_.child("mop.items");
    std::array<Animal, 2> animals_{{{"cat", child("cat")}, {"dog", child("dog")}}};
    phonics::PhonicsAudio audioData_{app};

    int correctSide_ = 0;
    FrameCounter timer_, waitForResponse_;
    Narrating narrating_ = Narrating::Nothing;
    bool dontRepeat_ = false;
};

} // namespace com::games
