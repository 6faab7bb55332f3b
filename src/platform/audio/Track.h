#pragma once

#include "platform/audio/Mp3File.h"
#include "platform/audio/Playback.h"

#include <array>
#include <optional>

namespace platform {

/// Turns a voice into samples on the audio thread: decodes, repeats, resamples and applies volume and pan.
class Track {
public:
    /// Begins `skipped` milliseconds into the voice.
    Track(std::shared_ptr<const Voice> voice, double skipped, int outputRate);

    const Voice& voice() const { return *voice_; }

    /// Adds its next samples to `output` (left and right in turn), gliding to the new volume so that nothing clicks.
    /// While it is silent it decodes nothing and adds nothing, and says so; when it is turned up it goes on from where
    /// it would have got to.
    bool addTo(std::span<float> output, double masterVolume);

    /// Whether `next`, just begun, takes up this sound about where this track has got to, as the music does when a turn
    /// ends and every sound is stopped: the clock's reckoning of that place can be a buffer away from what was mixed.
    bool isTakenUpBy(const Voice& next) const;
    /// Goes on as `next` from where it has got to, gliding to its volume, so that nothing is skipped or heard twice.
    void continueAs(std::shared_ptr<const Voice> next) { voice_ = std::move(next); }

private:
    /// Reaches the place that a silence has passed over.
    void catchUp();
    void skip(std::int64_t frames);
    StereoFrame nextResampled();
    StereoFrame nextDecoded();
    bool refill();

    std::shared_ptr<const Voice> voice_;
    std::optional<Mp3File> file_;
    std::int64_t playsLeft_ = 0;
    std::int64_t framesInFile_ = 1;

    std::array<StereoFrame, 1152> decoded_{};
    std::size_t decodedCount_ = 0;
    std::size_t decodedNext_ = 0;

    /// The output lies `phase_` of the way from the second of these to the third; beyond it, while the track is
    /// silent.
    std::array<StereoFrame, 4> window_{};
    double phase_ = 3;
    double step_ = 1;

    std::optional<StereoFrame> gain_;
    int outputRate_;
    /// Milliseconds along the voice that it has got to.
    double reached_;
};

} // namespace platform
