/*
 * Lays out small floors from rows of text, asks for paths across them and lets agents walk there.
 * Ground builds the navigation data in its constructor, so a test creates it before adding
 * blockers, putting down objects or asking for a path. Many of the expected numbers rest on a
 * margin of 0.25 that is kept from the floor's edges and from obstacles.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

constexpr const char* walkers = R"({
    "Stone": {"NavObstacle": {"size": 2}},
    "Miner": {"NavAgent": {"speed": 4, "acceleration": 20, "angularSpeed": 720, "stoppingDistance": 0.25}}
})";

/// Cells are 2 wide; the first is at the origin, and rows run along +z. '#' is no ground.
struct Ground : TestEngine {
    explicit Ground(const std::vector<std::string>& rows) : TestEngine(walkers) {
        std::vector<Vec3> cells;
        for (size_t z = 0; z < rows.size(); ++z)
            for (size_t x = 0; x < rows[z].size(); ++x)
                if (rows[z][x] != '#') cells.emplace_back(2 * x, 0, 2 * z);
        // A position is the middle of its cell, so the floor begins at -1 and not at 0.
        Navigation::Build(cells, 2);
    }
    Ref<SceneObject> Put(std::string_view name, Vec3 position) {
        return Instantiate(Assets::FindTemplate(name), position, noRotation);
    }
};

NavPathStatus StatusOf(Vec3 from, Vec3 to) { return Navigation::CalculatePath(from, to).status; }

TEST(Navigation, PathsFollowTheBlockersOfACorridor) {
    // The corridor's cells lie on both sides of a tile's edge.
    Ground ground({"...##...", "........", "...##..."});
    const Vec3 goal{14, 0, 0};
    const NavPath open = Navigation::CalculatePath({0, 0, 0}, goal);
    EXPECT_EQ(open.status, NavPathStatus::Complete);
    // The path bends at (4.75, 1.25) and (9.25, 1.25), 0.25 away from the missing cells, which
    // span x from 5 to 9: 4.91 + 4.5 + 4.91 = 14.32.
    EXPECT_NEAR(open.Length(), 14.32f, 0.01f);

    const NavBlocker blocker = Navigation::AddBlocker({8, 0, 2}, Vec2{1.6f});
    const auto stone = ground.Put("Stone", {8, 0, 2});
    const NavPath blocked = Navigation::CalculatePath({0, 0, 0}, goal);
    EXPECT_EQ(blocked.status, NavPathStatus::Partial);
    // The stone spans 7 to 9 and the blocker only 7.2 to 8.8, so the stone decides where the path
    // ends: 7 - 0.25 = 6.75.
    EXPECT_NEAR(blocked.corners.back().x, 6.75f, 0.01f);

    Navigation::RemoveBlocker(blocker);
    // Removing the same blocker again must change nothing; the stone alone still bars the
    // corridor.
    Navigation::RemoveBlocker(blocker);
    EXPECT_EQ(StatusOf({0, 0, 0}, goal), NavPathStatus::Partial);
    stone->SetPosition({12, 0, 4});
    EXPECT_EQ(StatusOf({0, 0, 0}, goal), NavPathStatus::Complete);
    EXPECT_EQ(StatusOf({0, 0, 0}, {12, 0, 4}), NavPathStatus::Partial);
    // The moved stone begins at z 3, so the ground can be reached up to 2.75.
    EXPECT_EQ(StatusOf({0, 0, 0}, {12, 0, 2.7f}), NavPathStatus::Complete);
    stone->SetActive(false);
    EXPECT_EQ(StatusOf({0, 0, 0}, {12, 0, 4}), NavPathStatus::Complete);
    EXPECT_EQ(StatusOf({0, 0, 0}, {50, 0, 0}), NavPathStatus::Invalid);
}

TEST(Navigation, AWayIsFoundAcrossAWideFloorStrewnWithStones) {
    // Each stone cuts the ground around it into more polygons, and the search has to weigh a great many of them.
    Ground ground(std::vector<std::string>(16, std::string(16, '.')));
    for (int x = 1; x < 15; x += 2)
        for (int z = 1; z < 15; z += 2) Navigation::AddBlocker({2 * x + 1, 0, 2 * z + 1}, Vec2{1.2f});
    const NavPath path = Navigation::CalculatePath({0, 0, 0}, {30, 0, 28});
    EXPECT_EQ(path.status, NavPathStatus::Complete);
    // The straight line is 41.04 long, so the way round the stones may add only about half a unit.
    EXPECT_NEAR(path.Length(), 41.55f, 0.01f);
}

TEST(Navigation, NothingSlipsBetweenStonesThatTouchAtACorner) {
    Ground ground({"..", ".."});
    Navigation::AddBlocker({2, 0, 0}, Vec2{1.6f});
    // The nearest corners, (1.2, 0.8) and (0.8, 1.2), leave a gap between them, but with 0.25
    // added on each side the two squares overlap and close it.
    Navigation::AddBlocker({0, 0, 2}, Vec2{1.6f});
    EXPECT_EQ(StatusOf({0, 0, 0}, {2, 0, 2}), NavPathStatus::Partial);
}

TEST(NavAgent, SnapsToTheGroundAndWaitsForAWayToOpen) {
    Ground ground({"......", "#####.", "......"});
    const auto stone = ground.Put("Stone", {10, 0, 2});
    const auto agent = ground.Put("Miner", {-9, 1, 0})->Get<NavAgent>();
    // Put down well off the floor, the agent is moved to 0.25 inside the edge at -1.
    EXPECT_LT(Distance(agent->Self().Position(), {-0.75f, 0, 0}), 0.01f);
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);

    const Vec3 goal{0, 0, 4};
    EXPECT_TRUE(agent->SetDestination(goal));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    ground.RunSeconds(2);
    EXPECT_LT(agent->Self().Position().z, 1);

    // The destination is not set again after this: the agent has to notice the opened way by
    // itself, and must stay on the ground in each frame of the walk.
    Destroy(stone);
    for (int frame = 0; frame < 390; ++frame) {
        ground.RunFrames();
        ASSERT_TRUE(Navigation::SamplePosition(agent->Self().Position(), 0.01f));
    }
    EXPECT_LT(Distance(agent->Self().Position(), goal), 0.02f);
    EXPECT_EQ(agent->velocity, Vec3{0});
    // The last stretch runs back along the far row from x 10 to 0, so the agent ends up facing -x.
    EXPECT_LT(agent->Self().Forward().x, -0.9f);
}

TEST(NavAgent, HaltsShortOrWhenStoppedAndGoesOnFromWhereItIsPut) {
    Ground ground({"........"});
    const auto agent = ground.Put("Miner", {0, 0, 0})->Get<NavAgent>();
    agent->stoppingDistance = 2;
    agent->isStopped = true;
    agent->SetDestination({8, 0, 0});
    ground.RunSeconds(1);
    EXPECT_EQ(agent->Self().Position().x, 0);

    // The destination given while stopped is kept, so clearing the flag is enough to set the agent
    // off.
    agent->isStopped = false;
    ground.RunSeconds(3);
    EXPECT_NEAR(agent->Self().Position().x, 6, 0.05f);
    // Now the goal at 8 is approached from the other side, and the stopping distance of 2 gives 10
    // instead of 6.
    agent->Self().SetPosition({14, 0, 0});
    ground.RunSeconds(3);
    EXPECT_NEAR(agent->Self().Position().x, 10, 0.05f);
}

TEST(NavAgent, FollowsAGoalThatMovesInSightAlongTheGroundUnderIt) {
    Ground ground({"......", "......"});
    const auto agent = ground.Put("Miner", {0, 0, 0})->Get<NavAgent>();
    // Each step is too small to count as a new destination; the goal is carried above the ground, as a leader is.
    for (int step = 0; step < 30; ++step) {
        const Vec3 goal{4 + 0.1f * step, 1.5f, 0.05f * step};
        ASSERT_TRUE(agent->SetDestination(goal));
        const Vec3 position = agent->Self().Position();
        EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
        // Read before the next frame runs, so SetDestination itself has to bring the distance up
        // to date, leaving out the goal's height.
        EXPECT_NEAR(agent->RemainingDistance(), Distance(WithY(goal, 0), position), 1e-4f) << step;
        ground.RunFrames();
    }
}

TEST(NavAgent, ACrowdSpreadsOutYetAllReachASpotPastEachOther) {
    Ground ground({"...###...", ".........", "...###..."});
    std::vector<Ref<NavAgent>> agents;
    for (int index = 0; index < 12; ++index)
        agents.push_back(ground.Put("Miner", {index % 2 ? 2 : 14, 0, 2})->Get<NavAgent>());
    // Six agents start on each of two spots, and standing there without a destination they must
    // still move apart.
    ground.RunSeconds(2);
    for (Ref<NavAgent> a : agents)
        for (Ref<NavAgent> b : agents)
            EXPECT_TRUE(a == b || Distance(a->Self().Position(), b->Self().Position()) > 0.6f);

    for (int index = 0; index < 12; ++index) agents[index]->SetDestination({index % 2 ? 16 : 0, 0, 0});
    // The two groups have to pass each other in a corridor one cell wide. Six share each goal, so
    // the distance of more than 0.6 checked above must give way on arrival.
    ground.RunSeconds(7);
    for (Ref<NavAgent> agent : agents) EXPECT_LT(Distance(agent->Self().Position(), agent->Destination()), 0.1f);
}

}  // namespace
}  // namespace Velmora
