/*
 * Chains callbacks to carry the turn: the end of the instruction leads to the rummaging, below
 * HARD, then to the monster's word, and enableQuestion at last lets the child choose. A right
 * choice runs the throw, then the eating, then finish. canRepeat_ is set by enableQuestion and
 * cleared by disableInput, and lipSyncing_ marks the time when a recorded word is awaited or
 * heard.
 */
#include "com/games/literacy/LIT_Blending.h"

#include "com/phonics/WordBuilder.h"
#include "com/phonics/Words.h"

#include <utility>

namespace com::games {
namespace {

using anim::Anim;
using ui::elements::CustomClickable;

constexpr int tileWidth = 120;
constexpr double tileWordY = 10;

/// Plays these segments one after another, in place of whatever the clip was doing.
void run(Anim& clip, const std::vector<std::string>& segments, tools::Callback<> done = {}) {
    clip.reset();
    for (const std::string& segment : segments) clip.addItem(anim::AnimLabelSegment(segment, segment + "_f"));
    // The callback is queued as the last item, so it runs after the last segment has played.
    clip.addItem(anim::AnimCallback(std::move(done)));
    clip.startAnim();
}

} // namespace

LIT_Blending::LIT_Blending(const Symbol& symbol) : Activity(symbol, "I16_GlimmetInstruction21") {
    app.setAudioCallback([this] { audioComplete(); });
    audio_.setCallback([this] { enableQuestion(); });
    audio_.loadFailed.add(this, &LIT_Blending::wordMissing);
    for (Clip* creature : creatures_) creature->stop();
    monster_.stop();
}

void LIT_Blending::generateQuestion() {
    question_ = FeedingQuestion::draw(app);
    // Loaded ahead of its use, so a failure may be reported before the word is asked for;
    // wordMissing allows for both.
    if (level() == EASY) audio_.loadWord(question_.correctWord, phonics::PhonicsAudio::MONSTER, true);
    if (level() != HARD) return;
    for (int i = 0; i < std::ssize(creatures_); ++i) offerObject(i);
    app.setAudio("I16_GlimmetInstruction22");
}

CustomClickable* LIT_Blending::objectOf(int creature) const {
    return creatures_[creature]->find<CustomClickable>(level() == HARD ? "tile0" : "item0");
}

void LIT_Blending::offerObject(int creature) {
    creatures_[creature]->gotoAndStop(level() == HARD ? "tile1" : "object1");
    // Looked up after the clip has moved, as objectOf may give null on an earlier frame.
    CustomClickable& object = *objectOf(creature);
    if (level() == HARD)
        writeOn(object, question_.words[creature]);
    else
        object.gotoAndStop(question_.words[creature]);
    object.setCallback([this, creature] { itemClick(creature); });
    object.setEnabled(false);
}

void LIT_Blending::writeOn(Clip& tile, std::string_view word, std::string name) {
    Clip& display = tile.addChild(std::make_shared<Clip>());
    display.setName(std::move(name));
    display.setY(tileWordY);
    phonics::WordBuilder::build(word, display, app, tileWidth);
}

void LIT_Blending::enableObjects(bool enabled) {
    for (int i = 0; i < std::ssize(creatures_); ++i)
        if (auto* object = objectOf(i)) object->setEnabled(enabled);
}

void LIT_Blending::audioComplete() {
    // The same callback serves the first instruction and its repeats: the first end starts the
    // question, and later ones say the word again only while an answer can be given.
    if (!std::exchange(gameStarted_, true))
        startQuestion();
    else if (canRepeat_)
        sayWord();
}

void LIT_Blending::startQuestion() {
    if (level() == HARD) return sayWord();
    // Only one creature carries the callback, or the objects would be offered twice.
    run(*creatures_[0], {"rummage"}, [this] { rummageComplete(); });
    run(*creatures_[1], {"rummage"});
}

void LIT_Blending::rummageComplete() {
    creatures_[1]->stopAnim();
    for (int i = 0; i < std::ssize(creatures_); ++i) offerObject(i);
    sayWord();
}

void LIT_Blending::sayWord() {
    // Every path leads to enableQuestion: after the last phoneme, at once when there is no
    // recording, or when audio_ calls back.
    if (level() != EASY)
        return run(monster_, phonics::Words().getPhonemes(question_.correctWord), [this] { enableQuestion(); });
    if (!hasRecording_) return enableQuestion();
    audio_.play();
    lipSyncing_ = true;
}

void LIT_Blending::wordMissing() {
    hasRecording_ = false;
    // If the word is already awaited, no end of sound will come to enable the objects, so it is
    // done here; otherwise sayWord finds the flag cleared and goes straight on.
    if (lipSyncing_) enableQuestion();
}

void LIT_Blending::update() {
    if (!lipSyncing_) return;
    const auto unit = audio_.getLipSyncFrame();
    monster_.gotoAndStop(unit ? monster_.frameOf(*unit) : 1);
}

void LIT_Blending::enableQuestion() {
    canRepeat_ = true;
    lipSyncing_ = false;
    monster_.gotoAndStop(1);
    enableObjects(true);
}

void LIT_Blending::itemClick(int creature) {
    app.stopRepeat();
    monster_.gotoAndStop(1);
    if (question_.words[creature] != question_.correctWord) return finish(false);
    praise();
    run(*creatures_[creature], {level() == HARD ? "tile_throw1_0" : "throw1_0"},
        [this, creature] { throwComplete(creature); });
    // The monster waits on this frame during the throw, and throwComplete then runs the eating.
    monster_.gotoAndStop("eat");
}

void LIT_Blending::throwComplete(int creature) {
    Anim& thrower = *creatures_[creature];
    thrower.gotoAndStop(level() == HARD ? thrower.frameOf("default") : 1);
    run(monster_, {level() == HARD ? numbered("eat", creature) : "eat"}, [this] { finish(true); });
    if (level() == HARD) writeOn(monster_.child("board"), question_.correctWord, "correctboard");
}

void LIT_Blending::disableInput() {
    // A word that was being said again would switch the objects back on at its end.
    audio_.stop();
    monster_.stopAnim();
    canRepeat_ = lipSyncing_ = false;
    enableObjects(false);
}

void LIT_Blending::cleanUp() {
    for (Anim* creature : creatures_) creature->stopAnim();
}

} // namespace com::games
