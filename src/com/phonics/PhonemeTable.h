#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace com::phonics {

/// A word's phoneme units in order: letters, letter groups such as "sh", and the marked units "oo_long", "oo_short",
/// "th_hard" (as in thin) and "th_soft" (as in then).
using Units = std::vector<std::string>;
using PhonemeTable = std::map<std::string, Units, std::less<>>;

/// The parts of `text` between `separator`s, empty ones included. An empty text has no parts.
std::vector<std::string_view> partsOf(std::string_view text, char separator);

/// The words whose units are known in advance.
PhonemeTable initPhonemes();

/// A unit as it is written: "oo" for "oo_long". A unit without a mark is returned unchanged.
std::string removePhonemeType(std::string_view unit);

std::string lowerCase(std::string_view text);

} // namespace com::phonics
