#pragma once

#include "players/Simulation.h"

#include <limits>
#include <map>

namespace lab {

/// What follows a command's name: plain words, and options of the form `--name value`.
class Arguments {
public:
    /// Throws on an option that the lab does not have.
    explicit Arguments(std::span<const std::string> words);
    /// Throws away the copy of the store that the app saw.
    ~Arguments();
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    const std::vector<std::string>& words() const { return words_; }
    /// Throws when there are too few.
    const std::string& word(std::size_t index, std::string_view meaning) const;
    bool has(const std::string& option) const { return options_.contains(option); }
    std::string text(const std::string& option, const std::string& otherwise = {}) const;
    /// Throws unless it is a whole number from 0 to `largest`.
    int number(const std::string& option, int otherwise, int largest = std::numeric_limits<int>::max()) const;

    int level() const;
    /// From `--seed`, `--ratio` and `--store`.
    players::Conditions conditions() const;
    /// Writes the store back where `--store` names it, and beside it any damaged store that the app put aside in
    /// its place. Returns whether all of that was written, saying on standard error what was not.
    bool keepStore() const;

private:
    std::vector<std::string> words_;
    std::map<std::string, std::string> options_;
    /// Where the app finds the store named by `--store` under the name it expects.
    std::string storeFolder_;
};

} // namespace lab
