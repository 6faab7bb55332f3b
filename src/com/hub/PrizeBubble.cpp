/*
 * Pays out a prize at once and then plays the bubble that reveals it. The progress is changed and
 * saved before the animation has run, so skipping ahead loses nothing. After that checkUnlocked
 * has to run on each frame, because it gives back the music's volume and the frame rate when the
 * bubble reaches its last frame. Frame 1 is the resting state, in which nothing is showing.
 */
#include "com/hub/PrizeBubble.h"

#include "com/Glimmet.h"
#include "com/tools/Tools.h"

namespace com::hub {

void PrizeBubble::addUnlock(Unlock unlockType) {
    // A balloon drawn before the shop sold the last of its kind has nothing left to give.
    const Progress& progress = hub_.progress();
    if (unlockType == Unlock::Sticker ? progress.stickersBought() >= stickerCount : progress.tempLocked().empty())
        return;
    if (hub_.onMenu()) stage().setFrameRate(Glimmet::menuFrameRate);
    bubble().gotoAndPlay(2);
    bubble().pointerDown.add(this, &PrizeBubble::skip);
    prevVolume_ = hub_.music().currentVolume();
    hub_.music().changeVolume(Music::duckedVolume);
    trace(unlockType == Unlock::Sticker ? "Sticker" : "Level");

    Clip& prize = bubble().child("prize");
    prize.gotoAndStop(frameFor(unlockType));
    if (unlockType == Unlock::Sticker)
        grantSticker(prize.child("rewards"));
    else
        grantLevel(prize.child("rewards"));
    hub_.progress().saveData();
    hub_.achievements().checkAchievements(AchievementType::Unlocks);
}

// Needs at least one sticker that is not yet owned, which addUnlock has checked. Stickers count
// from 0 and frames from 1, so sticker 0 is shown by frame 1.
void PrizeBubble::grantSticker(Clip& rewards) {
    const std::vector<int> available = hub_.progress().stickersAvailable();
    const int number = available.at(tools::Tools::rand(static_cast<int>(available.size())));
    hub_.progress().stickersUnlocked.push_back({.number = number, .isNew = true});
    rewards.gotoAndStop(number + 1);
}

void PrizeBubble::grantLevel(Clip& rewards) {
    // The name is read first, because raising levelsBought takes this row out of tempLocked.
    rewards.gotoAndStop(hub_.progress().tempLocked().front().gameName);
    ++hub_.progress().levelsBought;
}

void PrizeBubble::checkUnlocked() {
    if (!showing()) return;
    actOnFrame();
    // The bubble is drawn for the menu's frame rate. At half that it shows every other frame, but acts on them all.
    const int frame = bubble().currentFrame();
    // From frame 6, for example, it goes on to 7, where the jackpot sounds. The last frame is not
    // jumped past.
    if (stage().frameRate() == playFrameRate && frame % 2 == 0 && frame < bubble().totalFrames()) {
        bubble().gotoAndPlay(frame + 1);
        actOnFrame();
    }
}

void PrizeBubble::actOnFrame() {
    if (Clip* bang = bubble().find("prize.bang")) bang->setRotation(bang->rotation() + 1);
    if (bubble().currentFrame() == jackpotFrame) mixer().play("jackpot");
    if (bubble().currentFrame() == bubble().totalFrames()) {
        stage().setFrameRate(hub_.onMenu() ? Glimmet::menuFrameRate : playFrameRate);
        hub_.music().changeVolume(prevVolume_);
    }
}

void PrizeBubble::skip() {
    const int frame = bubble().currentFrame();
    // A press counts on frames 18 to 130. On 131 the bubble is about to reach 132 by itself.
    if (frame >= firstSkippableFrame && frame < leavingFrame - 1) bubble().gotoAndPlay(leavingFrame);
}

bool PrizeBubble::showing() const {
    const Clip* clip = hub_.find("prizeBubble");
    return clip && clip->currentFrame() != 1;
}

Clip& PrizeBubble::bubble() const {
    return hub_.child("prizeBubble");
}

} // namespace com::hub
