#pragma once

#include <string>

namespace platform {

/// The pictures and sounds: `assets` beside the program, or `share/glimmet` once installed. Throws when there is
/// neither.
std::string findAssetsFolder();

/// Where progress is kept: `glimmet` in the user's data folder. Throws for a user with no home.
std::string userDataFolder();

std::string userDocumentsFolder();

} // namespace platform
