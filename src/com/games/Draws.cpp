#include "com/games/Draws.h"

#include <cmath>
#include <numeric>

namespace com::games::draw {

using tools::Tools;

double real(double limit) {
    return runtime().random() * limit;
}

int nearest(int k) {
    return static_cast<int>(std::floor(real(k) + 0.5));
}

int ceiling(int k) {
    return 1 + Tools::rand(k);
}

bool coin() {
    return Tools::rand(2) == 1;
}

std::vector<int> permutation(int count) {
    std::vector<int> order(count);
    std::iota(order.begin(), order.end(), 0);
    for (int i = count - 1; i > 0; --i) std::swap(order[i], order[Tools::rand(i + 1)]);
    return order;
}

} // namespace com::games::draw
