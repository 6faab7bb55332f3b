#pragma once

#include "art/Vocabulary.h"

/// The white hen of the two car activities. She faces right and stands on her origin, 125 high.
namespace art::chicken {

/// All but her legs, blinking.
Symbol body(bool flapping = false);
/// Eight frames of her walk. On the first she stands with her feet together.
Symbol walking();
/// Still until it plays from `label`: a puff of dust and stars where she bumps into something.
Symbol bump(std::string_view label);

} // namespace art::chicken
