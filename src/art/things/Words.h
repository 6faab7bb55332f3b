#pragma once

#include "art/Vocabulary.h"

#include <span>

/// The word pictures that all the literacy activities share. Each is centred on its origin and fits in 120 by 120.
namespace art::things {

Art word(std::string_view word);

/// A stopped clip with a frame for each word, in order, labelled with the word.
Symbol wordFrames(std::span<const std::string_view> words);

/// `wordFrames` of every word that `Words::getWord` or `Words::getExtraWord` can draw.
Symbol vocabulary();

} // namespace art::things
