#pragma once

#include "art/Vocabulary.h"

/// The captions that a child reads in Match the caption, and the little scene that each describes.
namespace art::captions {

/// Numbered from 1. Those up to 52 are short and simple; those from 52 have letter groups.
constexpr int count = 88;
/// What a scene fills.
constexpr Rect area = Rect::around({}, 220, 180);

std::string_view words(int number);
/// At rest on its first frame. While it plays, its subject jumps for joy.
Symbol scene(int number);

} // namespace art::captions
