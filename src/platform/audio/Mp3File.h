#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct mpg123_handle_struct;

namespace platform {

/// One instant of sound.
struct StereoFrame {
    float left = 0;
    float right = 0;
};

/// An open MP3 file, decoded a little at a time at its own sampling rate.
class Mp3File {
public:
    /// Throws an error that names the file when it cannot be read as MP3.
    explicit Mp3File(std::string path);

    /// Frames a second.
    int rate() const { return rate_; }
    /// From the encoder's header where the file bears it out, and otherwise by walking the whole file, since a
    /// header may claim more than is there. Throws when it holds no sound.
    std::int64_t countFrames();
    std::string title() const;

    void seek(std::int64_t frame);
    /// The frame that `read` gives next.
    std::int64_t tell();
    /// Returns how many frames it decoded: none at the end, or where the rest is damaged.
    std::size_t read(std::span<StereoFrame> frames);
    /// How many frames every file has decoded so far, on any thread: what sound has cost.
    static std::int64_t framesDecoded();

private:
    [[noreturn]] void fail() const;

    std::string path_;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
    int rate_ = 0;
};

} // namespace platform
