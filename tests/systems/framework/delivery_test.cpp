/*
 * Checks the pacing of deliveries and the places of stacked pieces with numbers worked out by
 * hand.
 */
#include "systems/framework/delivery.h"

#include <gtest/gtest.h>

#include <map>

#include "model/resources_data.h"
#include "systems/framework/tween_system.h"

namespace Velmora {
namespace {

/// How many pieces leave in each frame in which any do. A frame is 1/64 s, which adds up exactly.
std::map<int, int> Beats(int itemCount, float timeLimit = INFINITY) {
    TweenSystem::timeInFrame = 1.0f / 64;
    DeliveryPacing pacing(ResourcesData{}, itemCount);
    pacing.timeLimit = timeLimit;
    std::map<int, int> beats;
    for (int item = 0, frame = 0; item < itemCount; ++item) {
        ++beats[frame];
        // Each step that asks to go on costs one frame, so a wait that ends at once leaves the
        // next piece in the same beat.
        for (Routine wait = pacing.AfterItem(); wait.Step();) ++frame;
    }
    return beats;
}

TEST(DeliveryPacing, LetsPiecesGoInBeatsThatGrowWithTheLoad) {
    EXPECT_EQ(Beats(8), (std::map<int, int>{{0, 2}, {8, 2}, {16, 2}, {24, 2}}));
    // The limit of 0.2 s is 12.8 frames, so at frame 13 the remaining 4 pieces leave together.
    EXPECT_EQ(Beats(8, 0.2f), (std::map<int, int>{{0, 2}, {8, 2}, {13, 4}}));
    EXPECT_EQ(Beats(133)[1], 2);
    EXPECT_EQ(Beats(134)[1], 3);
}

TEST(StorageGrid, FillsCentredLayersWithCellsThatOnlyGrow) {
    DropItemAttribute small, large;
    large.baseScale = Vec3{2};
    StorageGrid grid{.size = {2, 1, 2}, .offset = {0, 1, 0}};
    EXPECT_EQ(grid.NextPlace(small), Vec3(-0.5f, 1.5f, -0.5f));
    EXPECT_EQ(grid.NextPlace(small), Vec3(0.5f, 1.5f, -0.5f));
    // The large piece widens the cells to 2, putting centres at 1 from the middle and at height 1
    // + 1. The next small piece keeps that cell, and the fifth opens a layer 2 higher.
    EXPECT_EQ(grid.NextPlace(large), Vec3(-1, 2, 1));
    EXPECT_EQ(grid.NextPlace(small), Vec3(1, 2, 1));
    EXPECT_EQ(grid.NextPlace(small), Vec3(-1, 4, -1));
}

}  // namespace
}  // namespace Velmora
