#pragma once

#include "platform/stage/Symbol.h"

#include <map>

namespace platform {

/// The symbols that code creates by name. Each is planned when it is first asked for, so start-up pays for none.
class Library {
public:
    using Plan = std::function<Symbol()>;

    /// Throws when the name is taken.
    void define(const std::string& name, Plan plan);
    /// Takes the place of any symbol of that name. Only before clips are made from this library.
    void redefine(const std::string& name, Plan plan) { entries_.insert_or_assign(name, Entry{std::move(plan)}); }
    bool has(std::string_view name) const { return entries_.contains(name); }
    std::vector<std::string> names() const;
    /// Throws when there is no such symbol.
    const Art& art(std::string_view name) const;

private:
    struct Entry {
        Plan plan;
        mutable std::optional<Art> art;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace platform
