#include "platform/audio/Track.h"

#include "platform/base/Trace.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// The Catmull-Rom curve through four samples, `t` of the way from `b` to `c`.
float interpolate(float a, float b, float c, float d, float t) {
    return b + 0.5F * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

StereoFrame gainOf(const Voice& voice, double masterVolume) {
    const double volume = voice.volume * masterVolume;
    const double pan = voice.pan;
    return {static_cast<float>(volume * std::min(1.0, 1 - pan)), static_cast<float>(volume * std::min(1.0, 1 + pan))};
}

bool silent(StereoFrame gain) {
    return gain.left == 0 && gain.right == 0;
}

} // namespace

Track::Track(std::shared_ptr<const Voice> voice, double skipped, int outputRate)
    : voice_(std::move(voice)), outputRate_(outputRate), reached_(voice_->start + skipped) {
    const double length = voice_->recording->length;
    const double from = reached_;
    if (from >= voice_->end) return;
    try {
        file_.emplace(voice_->recording->path);
    } catch (const Error&) {
        return; // The file has gone since it was measured: the sound passes in silence and ends on time.
    }
    playsLeft_ = std::llround(voice_->end / length - std::floor(from / length));
    step_ = static_cast<double>(file_->rate()) / outputRate;
    framesInFile_ = std::max<std::int64_t>(std::llround(length * file_->rate() / 1000), 1);
    if (from > 0) {
        file_->seek(std::llround(std::fmod(from, length) * file_->rate() / 1000));
        // Taken up partway through, as the music is after a turn, it rises from silence over its first buffer, or its
        // first sample would click.
        gain_ = StereoFrame{};
    }
}

bool Track::isTakenUpBy(const Voice& next) const {
    // Further than this apart, the place is meant.
    constexpr double nearby = 250;
    return next.start > 0 && next.recording == voice_->recording && next.end == voice_->end &&
           std::abs(next.start - reached_) < nearby;
}

bool Track::addTo(std::span<float> output, double masterVolume) {
    reached_ += 1000.0 * static_cast<double>(output.size() / 2) / outputRate_;
    const StereoFrame to = gainOf(*voice_, masterVolume);
    const StereoFrame from = gain_.value_or(to);
    gain_ = to;
    if (silent(from) && silent(to)) {
        // Nobody hears it, so it only keeps its place.
        phase_ += step_ * static_cast<double>(output.size() / 2);
        return false;
    }
    catchUp();
    for (std::size_t i = 0; i + 1 < output.size(); i += 2) {
        const float progress = static_cast<float>(i) / static_cast<float>(output.size());
        const StereoFrame frame = nextResampled();
        output[i] += frame.left * (from.left + (to.left - from.left) * progress);
        output[i + 1] += frame.right * (from.right + (to.right - from.right) * progress);
    }
    return true;
}

void Track::catchUp() {
    // The window is refilled from the file, so that no sample from before the silence is left in it.
    constexpr double windowRefill = 4;
    if (phase_ < windowRefill + 1) return;
    const auto passed = static_cast<std::int64_t>(std::floor(phase_ - windowRefill));
    phase_ -= static_cast<double>(passed);
    skip(passed);
}

void Track::skip(std::int64_t frames) {
    const auto buffered = std::min(frames, static_cast<std::int64_t>(decodedCount_ - decodedNext_));
    decodedNext_ += static_cast<std::size_t>(buffered);
    frames -= buffered;
    if (frames == 0 || !file_) return;
    std::int64_t at = file_->tell() + frames;
    const std::int64_t repeats = std::min(at / framesInFile_, playsLeft_ - 1);
    at -= repeats * framesInFile_;
    playsLeft_ -= repeats;
    if (at >= framesInFile_) {
        file_.reset(); // Heard out in silence.
        return;
    }
    file_->seek(at);
}

StereoFrame Track::nextResampled() {
    while (phase_ >= 1) {
        window_ = {window_[1], window_[2], window_[3], nextDecoded()};
        phase_ -= 1;
    }
    const auto t = static_cast<float>(phase_);
    phase_ += step_;
    const auto& [a, b, c, d] = window_;
    return {interpolate(a.left, b.left, c.left, d.left, t), interpolate(a.right, b.right, c.right, d.right, t)};
}

StereoFrame Track::nextDecoded() {
    if (decodedNext_ == decodedCount_ && !refill()) return {};
    return decoded_[decodedNext_++];
}

bool Track::refill() {
    if (!file_) return false;
    decodedNext_ = 0;
    decodedCount_ = file_->read(decoded_);
    if (decodedCount_ == 0 && --playsLeft_ > 0) {
        file_->seek(0);
        decodedCount_ = file_->read(decoded_);
    }
    if (decodedCount_ == 0) file_.reset();
    return decodedCount_ > 0;
}

} // namespace platform
