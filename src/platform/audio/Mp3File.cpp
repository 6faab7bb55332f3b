#include "platform/audio/Mp3File.h"

#include "platform/base/Trace.h"

#include <mpg123.h>

namespace platform {

Mp3File::Mp3File(std::string path) : path_(std::move(path)), handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!handle_) fail();
    mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    if (mpg123_open_fixed(handle_.get(), path_.c_str(), MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK) fail();
    long rate = 0;
    if (mpg123_getformat(handle_.get(), &rate, nullptr, nullptr) != MPG123_OK || rate <= 0) fail();
    rate_ = static_cast<int>(rate);
}

std::int64_t Mp3File::countFrames() {
    if (mpg123_scan(handle_.get()) != MPG123_OK) fail();
    const std::int64_t frames = mpg123_length(handle_.get());
    if (frames <= 0) fail();
    return frames;
}

std::string Mp3File::title() const {
    mpg123_id3v2* tag = nullptr;
    if (mpg123_id3(handle_.get(), nullptr, &tag) != MPG123_OK || !tag || !tag->title || tag->title->fill == 0)
        return {};
    return tag->title->p;
}

void Mp3File::seek(std::int64_t frame) {
    mpg123_seek(handle_.get(), frame, SEEK_SET);
}

std::size_t Mp3File::read(std::span<StereoFrame> frames) {
    std::size_t bytes = 0;
    if (mpg123_read(handle_.get(), frames.data(), frames.size_bytes(), &bytes) == MPG123_NEW_FORMAT && bytes == 0)
        mpg123_read(handle_.get(), frames.data(), frames.size_bytes(), &bytes);
    return bytes / sizeof(StereoFrame);
}

void Mp3File::fail() const {
    throw Error("The sound file " + path_ + " is damaged or cannot be read");
}

} // namespace platform
