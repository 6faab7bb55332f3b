#pragma once

#include "players/Reading.h"
#include "players/Sight.h"

namespace players {

/// The word that an animal is holding up, in a picture or in writing; empty while its paws are.
inline std::string heldBy(const Clip& animal) {
    constexpr std::string_view folder = "things/words/";
    const auto pictures = pictureNamesIn(animal, folder);
    return pictures.empty() ? readingOf(animal) : pictures.front().substr(folder.size());
}

} // namespace players
