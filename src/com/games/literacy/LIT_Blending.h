#pragma once

#include "com/anim/Anim.h"
#include "com/games/Activity.h"
#include "com/games/literacy/FeedingQuestion.h"
#include "com/phonics/PhonicsAudio.h"
#include "com/ui/elements/CustomClickable.h"

namespace com::games {

/// The monster asks for a word, whole at the easiest level and sound by sound above it. The child taps it in the paws
/// of the dog or the cat, as a picture or at the hardest level in writing, and the monster eats it.
class LIT_Blending : public Activity {
public:
    explicit LIT_Blending(const Symbol& symbol);

private:
    void generateQuestion() override;
    void update() override;
    void disableInput() override;
    void cleanUp() override;

    /// The picture or the tile in a creature's paws; null while it has none.
    ui::elements::CustomClickable* objectOf(int creature) const;
    void offerObject(int creature);
    void writeOn(Clip& tile, std::string_view word, std::string name = {});
    void enableObjects(bool enabled);

    void audioComplete();
    void startQuestion();
    void rummageComplete();
    void sayWord();
    void wordMissing();
    void enableQuestion();
    void itemClick(int creature);
    void throwComplete(int creature);

    const std::vector<anim::Anim*> creatures_ = series<anim::Anim>("creature");
    anim::Anim& monster_ = child<anim::Anim>("monster");
    phonics::PhonicsAudio audio_{app};
    FeedingQuestion question_;
    bool gameStarted_ = false;
    bool canRepeat_ = false;
    bool lipSyncing_ = false;
    bool hasRecording_ = true;
};

} // namespace com::games
