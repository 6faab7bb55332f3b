/*
 * Feeds the app's sensor and microphone objects from SDL, with a device held open only while
 * something listens. Each update matches the device to the listeners; sensor readings then come in
 * as events through handle, while sound waits in SDL's queue until update takes it out.
 */
#include "platform/desktop/Senses.h"

#include "platform/base/Trace.h"

#include <utility>

namespace platform {

std::optional<int> DesktopSensor::index() const {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == type_) return i;
    return std::nullopt;
}

void DesktopSensor::update() {
    // An open sensor skips the search, so devices are listed only while one is wanted and not yet
    // open.
    if (sensor_.reading.empty())
        open_.reset();
    else if (const auto found = open_ ? std::nullopt : index())
        open_.reset(SDL_SensorOpen(*found));
}

void DesktopSensor::handle(const SDL_SensorEvent& event) {
    if (!open_ || event.which != SDL_SensorGetInstanceID(open_.get())) return;
    pace_.offer(sensor_, {event.data[0] / unit_, event.data[1] / unit_, event.data[2] / unit_}, event.timestamp);
}

DesktopMicrophone::~DesktopMicrophone() {
    close();
}

Microphone* DesktopMicrophone::get() {
    if (!startSound()) return nullptr;
    const Hush hush;
    return SDL_GetNumAudioDevices(SDL_TRUE) > 0 ? &microphone_ : nullptr;
}

void DesktopMicrophone::update() {
    // Opening is tried only as listening begins: after a failure, device_ stays 0 until listening
    // stops and starts again.
    const bool wasWanted = std::exchange(wanted_, !microphone_.sampleData.empty());
    if (wanted_ && !wasWanted) open();
    if (!wanted_) close();
    if (device_ != 0) deliver();
}

void DesktopMicrophone::open() {
    const SDL_AudioSpec format{
        .freq = microphone_.settings.rate, .format = AUDIO_F32SYS, .channels = 1, .samples = 256};
    {
        const Hush hush;
        // With no format changes allowed, SDL converts to mono floats, which deliver counts on.
        device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
    }
    if (device_ == 0) return trace(std::string("No microphone: ") + SDL_GetError());
    SDL_PauseAudioDevice(device_, SDL_FALSE);
}

void DesktopMicrophone::close() {
    if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
}

void DesktopMicrophone::deliver() {
    std::vector<float> batch(static_cast<std::size_t>(microphone_.settings.rate * Microphone::batchLength / 1000));
    const auto bytes = static_cast<Uint32>(batch.size() * sizeof(float));
    // What piled up during a stall is stale, and would count as one great gust.
    constexpr Uint32 longestBacklog = 4;
    if (SDL_GetQueuedAudioSize(device_) > longestBacklog * bytes) SDL_ClearQueuedAudio(device_);
    // Less than a batch stays queued for the next call. Without the check for zero, an empty batch
    // would loop forever.
    while (bytes > 0 && SDL_GetQueuedAudioSize(device_) >= bytes) {
        SDL_DequeueAudio(device_, batch.data(), bytes);
        microphone_.hear(batch);
    }
}

} // namespace platform
