#pragma once

#include "art/Vocabulary.h"

namespace art::hub {

/// The cover on frame 1, then a page of stickers a frame.
Symbol stickerAlbum();

} // namespace art::hub
