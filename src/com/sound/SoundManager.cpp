/*
 * Owns the current sounds as a list of items, which start themselves when they are constructed. An
 * item leaves the list when it reports its own end through soundFinished, or when the manager
 * stops it by name, for looping, or along with all the others. Leaving the list destroys the item.
 */
#include "com/sound/SoundManager.h"

#include "com/sound/SoundManagerItem.h"

#include <algorithm>

namespace com::sound {

SoundManager::SoundManager() = default;

SoundManager::~SoundManager() {
    kill();
}

void SoundManager::kill() {
    for (const auto& item : soundList_) item->kill();
    soundList_.clear();
    killed_ = true;
}

void SoundManager::playSound(std::string_view name, bool looping, double volume, SoundCallback callback, int reps,
                             double seconds) {
    requireAlive();
    SoundRequest request{std::string(name), looping, volume, std::move(callback)};
    // If the item's constructor throws, as for an unknown sound, nothing has been added to the
    // list.
    soundList_.push_back(std::make_unique<SoundManagerItem>(*this, std::move(request), reps, seconds));
}

void SoundManager::playMultiSound(std::string_view label, bool looping, std::vector<std::string> sounds, double volume,
                                  SoundCallback callback) {
    requireAlive();
    SoundRequest request{std::string(label), looping, volume, std::move(callback)};
    soundList_.push_back(std::make_unique<SoundManagerMultiItem>(*this, std::move(request), std::move(sounds)));
}

void SoundManager::setVolume(double volume) {
    requireAlive();
    // Reaches only the sounds in the list now; a later one takes the volume of its own request.
    for (const auto& item : soundList_) item->setVolume(volume);
}

void SoundManager::stopSound(std::optional<std::string_view> name) {
    stopWhere([&](const ISoundManagerItem& item) { return !name || item.getSoundName() == *name; });
}

void SoundManager::stopLoopedSounds() {
    stopWhere(&ISoundManagerItem::isLooping);
}

void SoundManager::soundFinished() {
    requireAlive();
    // Destroys the very item that is calling, which has marked itself as not playing beforehand.
    std::erase_if(soundList_, [](const auto& item) { return !item->isPlaying(); });
}

bool SoundManager::soundIsPlaying(std::string_view name) const {
    requireAlive();
    return std::ranges::any_of(soundList_, [&](const auto& item) { return item->getSoundName() == name; });
}

void SoundManager::requireAlive() const {
    if (killed_) throw Error("the sound manager has been killed");
}

void SoundManager::stopWhere(const std::function<bool(const ISoundManagerItem&)>& condition) {
    requireAlive();
    for (const auto& item : soundList_)
        if (condition(*item)) item->stopSound();
    // Removal goes by the condition again, since a stopped item still reports that it is playing.
    std::erase_if(soundList_, [&](const auto& item) { return condition(*item); });
}

} // namespace com::sound
