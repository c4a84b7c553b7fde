#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/log.h"
#include "engine/input/screen.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

// Modules are found once an engine; the next engine has modules of its own. Between the two, the memory of the first
// is taken by other things, so that the second's modules lie elsewhere.
TEST(Engine, FindsTheModulesOfTheEngineThatRunsNow) {
    std::vector<std::unique_ptr<char[]>> elsewhere;
    for (int round = 0; round < 3; ++round) {
        {
            TestEngine game;
            EXPECT_NE(Screen::Size(), (Vec2Int{123, 45})) << "round " << round;
            Screen::SetSize({123, 45});
            EXPECT_EQ(Screen::Size(), (Vec2Int{123, 45}));
        }
        for (size_t bytes = 8; bytes <= 8192; bytes += 8)
            for (int copy = 0; copy < 4; ++copy) elsewhere.push_back(std::make_unique<char[]>(bytes));
    }
    EXPECT_FALSE(Engine::Exists());
    EXPECT_THROW(Screen::Size(), TracedError);
}

}  // namespace
}  // namespace Velmora
