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
    void addTo(std::span<float> output, double masterVolume);

private:
    StereoFrame nextResampled();
    StereoFrame nextDecoded();
    bool refill();

    std::shared_ptr<const Voice> voice_;
    std::optional<Mp3File> file_;
    std::int64_t playsLeft_ = 0;

    std::array<StereoFrame, 1152> decoded_{};
    std::size_t decodedCount_ = 0;
    std::size_t decodedNext_ = 0;

    /// The output lies `phase_` of the way from the second of these to the third.
    std::array<StereoFrame, 4> window_{};
    double phase_ = 3;
    double step_ = 1;

    std::optional<StereoFrame> gain_;
};

} // namespace platform
