/*
 * Checks a sprite's blending pixel for pixel, against cairo and against arithmetic written out
 * here, and then which sprites the cache keeps. The pictures are random but seeded, and both sides
 * of a comparison start from the same background, so a difference can come from the blending
 * alone.
 */
#include "platform/base/Folders.h"
#include "platform/graphics/Gallery.h"
#include "platform/graphics/SpriteCache.h"

#include <gtest/gtest.h>

#include <random>

namespace platform {
namespace {

/// Runs of clear, solid and translucent pixels, of every length and alignment.
Bitmap mottled(int width, int height, std::mt19937& random) {
    Bitmap bitmap(width, height);
    bitmap.fill(0);
    std::uint32_t colour = 0;
    for (int y = 0; y < height; ++y) {
        for (std::uint32_t& pixel : bitmap.row(y)) {
            if (random() % 6 == 0) {
                const std::uint32_t alpha =
                    std::array<std::uint32_t, 3>{0, 255, static_cast<std::uint8_t>(random())}[random() % 3];
                colour = alpha;
                // Colours are premultiplied, so no channel may exceed the alpha; an alpha of 0
                // makes the whole pixel 0.
                for (int channel = 0; channel < 3; ++channel) colour = colour << 8 | random() % (alpha + 1);
            }
            pixel = colour;
        }
    }
    return bitmap;
}

TEST(Sprite, BlendingItsRunsGivesExactlyCairosPixels) {
    std::mt19937 random(1);
    // Copied before any draw, so both backgrounds come out alike.
    std::mt19937 same = random;
    Bitmap ours = mottled(80, 60, random);
    Bitmap cairos = mottled(80, 60, same);
    const Bitmap front = mottled(95, 60, random);
    // Covers columns -7 to 87 of a bitmap 80 wide, so each row is cut at both ends.
    Sprite sprite({-7, 0, 95, 60});
    for (int y = 0; y < 60; ++y) sprite.addRow(front.row(y));
    for (int y = 0; y < 60; ++y) sprite.blendRow(0, y, ours.row(y));
    cairos.draw(front, -7, 0);
    EXPECT_TRUE(ours == cairos);
}

/// A channel times `factor` / 255, rounded to the nearest.
std::uint32_t times(std::uint32_t channel, std::uint32_t factor) {
    // Exact without dividing: 255 x 255 gives 65153, and adding its own 254 before the last shift
    // makes 255, where a bare shift would stop at 254.
    const std::uint32_t product = channel * factor + 128;
    return (product + (product >> 8)) >> 8;
}

TEST(Sprite, AFadedSpriteIsThinnedBeforeItIsLaid) {
    for (const std::uint32_t opacity : {1u, 77u, 128u, 254u}) {
        std::mt19937 random(opacity);
        std::mt19937 same = random;
        Bitmap ours = mottled(80, 20, random);
        Bitmap expected = mottled(80, 20, same);
        const Bitmap front = mottled(80, 20, random);
        Sprite sprite({0, 0, 80, 20});
        for (int y = 0; y < 20; ++y) sprite.addRow(front.row(y));
        for (int y = 0; y < 20; ++y) {
            // Fading scales all four channels and rounds, and the background is then scaled by
            // what the faded alpha leaves: a solid pixel at 128 leaves 127 of 255. Rounding in
            // another order could miss by a level. The sum cannot carry into the next channel, as
            // a faded channel is at most its alpha.
            sprite.blendRow(0, y, ours.row(y), opacity);
            for (int x = 0; x < 80; ++x) {
                std::uint32_t faded = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    faded |= times(front.row(y)[x] >> shift & 0xFF, opacity) << shift;
                std::uint32_t& back = expected.row(y)[x];
                std::uint32_t result = 0;
                for (int shift = 0; shift < 32; shift += 8)
                    result |= ((faded >> shift & 0xFF) + times(back >> shift & 0xFF, 255 - (faded >> 24))) << shift;
                back = result;
            }
        }
        EXPECT_TRUE(ours == expected) << opacity;
    }
}

TEST(SpriteCache, AFrameOfNewSpritesMakesRoomByDroppingTheOnesNotAskedForAndKeepsAllOfItsOwn) {
    Gallery gallery(findAssetsFolder() + "/library/pictures");
    std::vector<std::shared_ptr<const Drawing>> squares;
    // One colour apart, so each square needs a sprite of its own and can be told by its pixel.
    for (std::uint32_t i = 0; i < 20; ++i) squares.push_back(gallery.box({{0, 0, 100, 100}, 0x102030 + i}));
    const auto recipe = [&](int i) { return SpriteRecipe(*squares[i], {}, {}, {0, 0, 100, 100}); };
    SpriteCache cache;
    std::size_t oneSprite = 0;
    for (int i = 0; i < 10; ++i) {
        cache.get(recipe(i));
        if (i == 0) oneSprite = cache.bytesHeld();
    }
    EXPECT_EQ(cache.size(), 10u) << "nothing is dropped before a budget is given";
    // Sets the budget for later frames and ends this one, so sprites got before it may go.
    cache.trim(3 * oneSprite);
    ASSERT_EQ(cache.size(), 3u);

    // The next frame asks for one of the three kept, then makes ten.
    std::vector<const Sprite*> drawn{&cache.get(recipe(9))};
    for (int i = 10; i < 20; ++i) drawn.push_back(&cache.get(recipe(i)));
    EXPECT_EQ(cache.size(), 11u) << "the two kept but not asked for make room; this frame's sprites stay";
    // A sprite let go before the frame ends would be read after it is freed, which the sanitizers' build catches.
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        std::vector<std::uint32_t> row(100);
        drawn[i]->blendRow(0, 50, row);
        // The first sprite drawn is square 9, so the one at i shows square 9 + i.
        EXPECT_EQ(row[99], 0xFF102030 + 9 + i) << i;
    }
    cache.trim(3 * oneSprite);
    EXPECT_EQ(cache.size(), 3u);
}

} // namespace
} // namespace platform
