#pragma once

#include "art/Vocabulary.h"

namespace platform {
class Library;
}

namespace art {

/// Every symbol that code creates by name.
const Library& library();
/// In alphabetical order, those that the hub does not offer included.
std::vector<std::string> activityNames();

/// Puts a symbol in the library. An art file ends with one of these for each that code creates by name, so there is
/// no central list to keep up.
struct Entry {
    Entry(const std::string& name, std::function<Symbol()> plan);
};

/// Puts an activity's scene in the library under its row's name, and its album icon under that name and "Icon".
/// An icon is centred on its origin and fills `iconArea`; the album cuts it to shape and frames it.
struct ActivityEntry {
    ActivityEntry(const std::string& name, std::function<Symbol()> scene, std::function<Symbol()> icon);
};

constexpr Rect iconArea = Rect::around({}, 160, 160);

} // namespace art
