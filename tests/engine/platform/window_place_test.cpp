/*
 * Checks how a saved window size and corner are fitted into the usable part of a screen, and how
 * they survive being written to a file and read back. The two are tested apart, the first on plain
 * values, the second on files held in memory. A place may have no corner, and that must stay so in
 * both.
 */
#include "engine/platform/window_place.h"

#include <gtest/gtest.h>

#include "support/memory_file_system.h"

namespace Velmora {
namespace {

const Vec2Int smallest{180, 320};

TEST(WindowPlace, IsBroughtInsideTheScreenAndNeverBelowTheSmallestSize) {
    // A screen of 1080x1920 whose usable area starts below a bar of 40.
    const Vec2Int areaCorner{0, 40}, areaSize{1080, 1880};
    struct Case {
        const char* what;
        WindowPlace saved;
        Vec2Int size;
        std::optional<Vec2Int> corner;
    };
    // The corner depends on the fitted size: 600x1000 at 900,1500 moves back to 1080 - 600 = 480
    // and 40 + 1880 - 1000 = 920, while a window cut down to the whole area can only sit at 0,40.
    for (const auto& [what, saved, size, corner] : {
             Case{"fits", {{600, 1000}, Vec2Int{100, 200}}, {600, 1000}, Vec2Int{100, 200}},
             Case{"too tall for a smaller screen", {{1200, 2400}, Vec2Int{50, 0}}, {1080, 1880}, Vec2Int{0, 40}},
             Case{"hanging over the bottom right", {{600, 1000}, Vec2Int{900, 1500}}, {600, 1000}, Vec2Int{480, 920}},
             Case{"above and left of the screen", {{600, 1000}, Vec2Int{-300, -50}}, {600, 1000}, Vec2Int{0, 40}},
             Case{"smaller than a window may be", {{20, 30}, Vec2Int{10, 50}}, smallest, Vec2Int{10, 50}},
             Case{"placed by the desktop", {{4000, 500}}, {1080, 500}, std::nullopt},
         }) {
        const WindowPlace inside = saved.Within(areaCorner, areaSize, smallest);
        EXPECT_EQ(inside.size, size) << what;
        EXPECT_EQ(inside.corner, corner) << what;
    }
}

TEST(WindowPlace, IsReadAsWrittenAndADamagedFileGivesNone) {
    MemoryFileSystem files;
    // The corner lies off the screen on purpose: reading gives back what was written, and only
    // Within moves it.
    const WindowPlace full{{600, 1000}, Vec2Int{-20, 35}, true};
    full.Write(files, "/data/Window.json");
    const std::optional<WindowPlace> read = WindowPlace::Read(files, "/data/Window.json");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size, full.size);
    EXPECT_EQ(read->corner, full.corner);
    EXPECT_TRUE(read->isFullScreen);

    // Written over the full place, so a corner left from before would show up here.
    WindowPlace{{500, 900}}.Write(files, "/data/Window.json");
    EXPECT_EQ(WindowPlace::Read(files, "/data/Window.json")->corner, std::nullopt);

    EXPECT_FALSE(WindowPlace::Read(files, "/data/Missing.json"));
    // A corner may be absent, as above, but an x without its y spoils the whole file.
    for (const char* damaged :
         {"", "{\"width\": 600, \"hei", "[600, 1000]", "{\"width\": 600}", "{\"width\": \"wide\", \"height\": 1000}",
          "{\"width\": 0, \"height\": 1000}", "{\"width\": 600, \"height\": 1000, \"x\": 5}"}) {
        files.Put("/data/Window.json", damaged);
        EXPECT_FALSE(WindowPlace::Read(files, "/data/Window.json")) << damaged;
    }
}

}  // namespace
}  // namespace Velmora
