#pragma once

#include "com/tools/Tools.h"

#include <iterator>
#include <span>
#include <string_view>
#include <utility>

/// The activities' random draws, besides `Tools::rand` and `Tools::randBetween`.
namespace com::games::draw {

/// From 0 up to but not including `limit`.
double real(double limit = 1);
/// The whole number nearest to a real below `k`: 0 to `k`, the two ends half as likely as the others.
int nearest(int k);
/// 1 to `k`, equally likely.
int ceiling(int k);
bool coin();
/// 0 to `count` - 1 in a random order.
std::vector<int> permutation(int count);

/// Whether `one` and `other` stand together in one of `pairs`, in either order: words that a draw keeps apart.
bool paired(std::span<const std::pair<std::string_view, std::string_view>> pairs, std::string_view one,
            std::string_view other);

/// Throws `platform::Error`, saying where it was drawn, when there is nothing to draw from: a series of children that
/// the artwork lacks, for one.
void needSome(std::size_t count, std::string_view file, int line);

template <class List>
auto oneOf(const List& list, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    needSome(std::size(list), file, line);
    return list[tools::Tools::rand(static_cast<int>(std::size(list)))];
}

/// Removes one at random and returns it.
template <class T>
T takeOne(std::vector<T>& list, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    needSome(list.size(), file, line);
    const auto chosen = list.begin() + tools::Tools::rand(static_cast<int>(list.size()));
    T taken = std::move(*chosen);
    list.erase(chosen);
    return taken;
}

} // namespace com::games::draw
