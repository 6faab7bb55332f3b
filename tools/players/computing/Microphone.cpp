#include "players/Child.h"

namespace players {
namespace {

/// A murmur that swells to `loudest` and stays there.
void makeNoise(Child& child, int loudest) {
    child.waitForStart();
    for (int level = 0;; level += 3 + child.whim(8)) {
        child.device().noise(std::min(level, loudest));
        child.wait();
    }
}

const Player shouter{"WakeDog", [](Child& child) { makeNoise(child, child.wantsToWin() ? 100 : 99); },
                     Loses::ByTimeOut};
const Player blower{"Windmill", [](Child& child) { makeNoise(child, child.wantsToWin() ? 24 : 19); }, Loses::ByTimeOut};

} // namespace
} // namespace players
