#include "platform/audio/Mp3File.h"

#include "platform/base/Trace.h"

#include <mpg123.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace platform {
namespace {

std::atomic<std::int64_t> decodedSoFar = 0;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// The checksum that the encoder puts on its own tag.
std::uint16_t crc16(std::span<const unsigned char> bytes) {
    std::uint16_t crc = 0;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

/// Whether the header that the encoder put in the first frame may be believed: its checksum holds, and the file has
/// exactly as many bytes from that frame on as the header says. A file cut short or grown longer has to be walked.
bool headerIsBorneOut(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::array<unsigned char, 256> head{};
    if (!file.read(reinterpret_cast<char*>(head.data()), 10)) return false;
    std::uintmax_t start = 0;
    if (std::string_view(reinterpret_cast<const char*>(head.data()), 3) == "ID3") {
        // The tag's size is in four bytes of seven bits each, and a footer may follow it.
        start = 10 + (std::uintmax_t{head[6] & 0x7Fu} << 21 | (head[7] & 0x7Fu) << 14 | (head[8] & 0x7Fu) << 7 |
                      (head[9] & 0x7Fu));
        if ((head[5] & 0x10) != 0) start += 10;
    }
    if (!file.seekg(static_cast<std::streamoff>(start)) || !file.read(reinterpret_cast<char*>(head.data()), 256))
        return false;

    const std::string_view frame(reinterpret_cast<const char*>(head.data()), head.size());
    const std::size_t tag = std::min(frame.find("Xing"), frame.find("Info"));
    const std::size_t encoder = frame.find("LAME");
    // The tag's fields: flags, then the counts of frames and of bytes where the flags say so.
    constexpr std::uint32_t countsBoth = 3;
    constexpr std::size_t checksumAt = 34;
    if (tag > 64 || encoder == std::string_view::npos || encoder + checksumAt + 2 > head.size()) return false;
    if ((bigEndian(&head[tag + 4]) & countsBoth) != countsBoth) return false;
    const std::size_t checked = encoder + checksumAt;
    if (crc16(std::span(head).first(checked)) != (head[checked] << 8 | head[checked + 1])) return false;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return !error && size == start + bigEndian(&head[tag + 12]);
}

} // namespace

Mp3File::Mp3File(std::string path) : path_(std::move(path)), handle_(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!handle_) fail();
    mpg123_param(handle_.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    if (mpg123_open_fixed(handle_.get(), path_.c_str(), MPG123_STEREO, MPG123_ENC_FLOAT_32) != MPG123_OK) fail();
    long rate = 0;
    if (mpg123_getformat(handle_.get(), &rate, nullptr, nullptr) != MPG123_OK || rate <= 0) fail();
    rate_ = static_cast<int>(rate);
}

std::int64_t Mp3File::countFrames() {
    // Walking a long tune takes a good part of a frame, so a header that the file bears out is taken at its word.
    if (!headerIsBorneOut(path_) && mpg123_scan(handle_.get()) != MPG123_OK) fail();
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

std::int64_t Mp3File::tell() {
    return std::max<std::int64_t>(mpg123_tell(handle_.get()), 0);
}

std::size_t Mp3File::read(std::span<StereoFrame> frames) {
    std::size_t bytes = 0;
    if (mpg123_read(handle_.get(), frames.data(), frames.size_bytes(), &bytes) == MPG123_NEW_FORMAT && bytes == 0)
        mpg123_read(handle_.get(), frames.data(), frames.size_bytes(), &bytes);
    decodedSoFar += static_cast<std::int64_t>(bytes / sizeof(StereoFrame));
    return bytes / sizeof(StereoFrame);
}

std::int64_t Mp3File::framesDecoded() {
    return decodedSoFar;
}

void Mp3File::fail() const {
    throw Error("The sound file " + path_ + " is damaged");
}

} // namespace platform
