/*
 * Shapes random numbers into reals, whole numbers, coin tosses and shuffled orders, beside checks
 * for empty lists and for pairs of words.
 */
#include "com/games/Draws.h"

#include <algorithm>

#include <cmath>
#include <numeric>

namespace com::games::draw {

using tools::Tools;

double real(double limit) {
    return runtime().random() * limit;
}

int nearest(int k) {
    // With `k` = 3, reals in [0, 0.5) give 0, those in [0.5, 1.5) give 1, and those in [2.5, 3)
    // give 3.
    return static_cast<int>(std::floor(real(k) + 0.5));
}

int ceiling(int k) {
    return 1 + Tools::rand(k);
}

bool coin() {
    return Tools::rand(2) == 1;
}

void needSome(std::size_t count, std::string_view file, int line) {
    if (count > 0) return;
    throw platform::Error("Nothing to draw from at " + std::string(file.substr(file.find_last_of('/') + 1)) + ':' +
                          std::to_string(line) + ": the list is empty");
}

std::vector<int> permutation(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    // Swaps each place with one at or below it. The `i + 1` lets an entry stay where it is;
    // without it some orders could never come up.
    for (int i = count - 1; i > 0; --i) std::swap(order[i], order[Tools::rand(i + 1)]);
    return order;
}

bool paired(std::span<const std::pair<std::string_view, std::string_view>> pairs, std::string_view one,
            std::string_view other) {
    return std::ranges::any_of(pairs, [&](const auto& pair) {
        return pair == std::pair{one, other} || pair == std::pair{other, one};
    });
}

} // namespace com::games::draw
