#include "views/world/way_memo.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace Velmora {
namespace {

// A way that is kept must never outlive the ground it was found on or the spot it was found from: a blocker that
// closes the corridor, as a stone does, and a step along it each give another way, and each way from one spot keeps
// to its own end.
TEST(WayMemo, FindsTheWayAnewOnceTheGroundOrTheStartChanges) {
    TestEngine engine;
    std::vector<Vec3> corridor;
    for (int cell = 0; cell < 8; ++cell) corridor.emplace_back(2 * cell, 0, 0);
    Navigation::Build(corridor, 2);
    const Vec3 start{0, 0, 0}, end{14, 0, 0}, middle{6, 0, 0};
    WayMemo ways;
    EXPECT_EQ(ways.Path(start, end).status, NavPathStatus::Complete);
    EXPECT_NEAR(ways.Path(start, middle).Length(), 6, 0.01f);
    EXPECT_NEAR(ways.Path(start, end).Length(), 14, 0.01f);

    const NavBlocker blocker = Navigation::AddBlocker({10, 0, 0}, Vec2{2});
    EXPECT_EQ(ways.Path(start, end).status, NavPathStatus::Partial);
    Navigation::RemoveBlocker(blocker);
    EXPECT_EQ(ways.Path(start, end).status, NavPathStatus::Complete);

    EXPECT_NEAR(ways.Path({2, 0, 0}, end).Length(), 12, 0.01f);
    EXPECT_NEAR(ways.Path(start, end).Length(), 14, 0.01f);
}

}  // namespace
}  // namespace Velmora
