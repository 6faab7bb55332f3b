#pragma once

namespace com::games {

/// Counts frames down to 0, and then idles at -1.
class FrameCounter {
public:
    void start(int frames) { left_ = frames; }
    void stop() { left_ = idle; }
    bool running() const { return left_ != idle; }
    int left() const { return left_; }

    /// Call once a frame. True on the frame that it reaches 0.
    bool tick() { return running() && --left_ == 0; }

private:
    static constexpr int idle = -1;

    int left_ = idle;
};

} // namespace com::games
