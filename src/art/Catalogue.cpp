/*
 * Holds one library of symbols and a sorted set of activity names, which the Entry and
 * ActivityEntry constructors fill and the two free functions read.
 */
#include "art/Catalogue.h"

#include "platform/stage/Library.h"

#include <set>

namespace art {
namespace {

struct Catalogue {
    Library library;
    std::set<std::string> activities;
};

// Made on the first call, so static entries in other source files can register in whatever order
// those files are initialised.
Catalogue& catalogue() {
    static Catalogue only;
    return only;
}

} // namespace

const Library& library() {
    return catalogue().library;
}

std::vector<std::string> activityNames() {
    return {catalogue().activities.begin(), catalogue().activities.end()};
}

Entry::Entry(const std::string& name, std::function<Symbol()> plan) {
    catalogue().library.define(name, std::move(plan));
}

ActivityEntry::ActivityEntry(const std::string& name, std::function<Symbol()> scene, std::function<Symbol()> icon) {
    catalogue().library.define(name, std::move(scene));
    catalogue().library.define(
        name + "Icon", [icon = std::move(icon)] { return Symbol().place(hitArea(iconArea), asMask).place(icon()); });
    catalogue().activities.insert(name);
}

} // namespace art
