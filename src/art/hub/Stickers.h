#pragma once

#include "art/Vocabulary.h"

/// The hundred stickers, ten to a page.
namespace art::hub {

constexpr int stickersPerPage = 10;

struct StickerTheme {
    const char* title;
    /// Its part of "hub/menu/pages".
    const char* scene;
};

StickerTheme stickerTheme(int page);

/// A die-cut sticker, centred and about 140 across.
Art stickerPicture(int number);
/// Its white border alone, which stays on the page.
Art stickerBacking(int number);
/// What lies on the backing. At rest on frame 1 it has no border, so that it makes a sharp silhouette. From frame 2 it
/// comes away, border and all, and plays its trick once.
Symbol sticker(int number);

} // namespace art::hub
