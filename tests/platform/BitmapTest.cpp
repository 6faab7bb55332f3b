/*
 * Lays one sprite over two equal backgrounds, by blend and by draw, and requires the same pixels
 * to the last bit.
 */
#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

/// Runs of clear, solid and translucent pixels, of every length and alignment.
Bitmap mottled(int width, int height, std::mt19937& random) {
    Bitmap bitmap(width, height);
    bitmap.fill(0);
    std::uint32_t alpha = 0;
    for (int y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : bitmap.row(y)) {
            // Alpha changes at most once in six pixels on average, which makes the runs.
            if (random() % 6 == 0)
                alpha = std::array<std::uint32_t, 3>{0, 255, static_cast<std::uint8_t>(random())}[random() % 3];
            pixel = alpha;
            // No channel exceeds alpha, as premultiplied colour requires.
            for (int channel = 0; channel < 3; ++channel) pixel = pixel << 8 | random() % (alpha + 1);
        }
    }
    return bitmap;
}

TEST(Bitmap, OurOwnBlendingGivesExactlyCairosPixels) {
    std::mt19937 random(1);
    // The copied generator repeats the same background.
    std::mt19937 same = random;
    Bitmap ours = mottled(80, 60, random);
    Bitmap cairos = mottled(80, 60, same);
    const Bitmap sprite = mottled(70, 50, random);
    // At -3, 20 the 70 by 50 sprite covers 67 columns and, cut off at the bottom, 40 rows.
    ours.blend(sprite, -3, 20, {0, 20, 67, 40});
    cairos.draw(sprite, -3, 20);
    EXPECT_TRUE(ours == cairos);
}

} // namespace
} // namespace platform
