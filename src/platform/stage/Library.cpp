/*
 * Keeps plans by name and turns each into its art on first request, then hands out that same art.
 */
#include "platform/stage/Library.h"

#include "platform/base/Trace.h"

namespace platform {

void Library::define(const std::string& name, Plan plan) {
    if (!entries_.emplace(name, Entry{std::move(plan)}).second) throw Error("Two symbols are named \"" + name + '"');
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> all;
    for (const auto& [name, entry] : entries_) all.push_back(name);
    return all;
}

const Art& Library::art(std::string_view name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) throw Error("The library has no symbol \"" + std::string(name) + '"');
    const Entry& entry = found->second;
    if (!entry.art) {
        // The art is stored only once the plan has succeeded: if it throws, the next request runs
        // it again.
        Symbol symbol = entry.plan();
        symbol.name_ = name;
        entry.art.emplace(symbol);
    }
    return *entry.art;
}

} // namespace platform
