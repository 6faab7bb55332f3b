#pragma once

#include <string_view>

/// Keeps a chance row of letters from spelling something that a child should not be shown.
namespace com::games {

bool isRude(std::string_view word);
/// Whether any run of its letters is a rude word.
bool hidesRudeWord(std::string_view letters);

} // namespace com::games
