#include "players/Sweep.h"
#include "art/Catalogue.h"

#include <gmock/gmock.h>

namespace players {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int seeds = 3;
#else
constexpr int seeds = 25;
#endif

class EveryActivity : public testing::TestWithParam<std::string> {};

TEST_P(EveryActivity, IsWonByRightPlayLostByWrongAndUnharmedByMashing) {
    EXPECT_THAT(sweep(GetParam(), seeds), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sweep, EveryActivity, testing::ValuesIn(art::activityNames()),
                         [](const auto& each) { return each.param; });

} // namespace
} // namespace players
