// The sighted autoplayer on the first floor: it clears it, and knows of nothing that the camera has not shown.
#include <set>

#include "drive/autoplay/survey.h"
#include "drive/sighted/eyes.h"
#include "drive/sighted/sighted_player.h"
#include "engine/render/camera.h"
#include "model/components/natural_resource_component.h"
#include "model/save/floor_save_data.h"
#include "support/playtest.h"

namespace Velmora {
namespace {

using Kind = Auto::Square::Kind;

// Column and row of the cell a point lies in. Rows count towards negative z: at z of minus one and
// a half cell widths the floor gives -2, so the row is 2.
std::pair<int, int> CellAt(Vec3 point) {
    return {FloorToInt(point.x / Auto::Survey::cellWidth), -FloorToInt(point.z / Auto::Survey::cellWidth)};
}

/// Kept apart from the eyes, and looser: only whether a point fell inside the picture.
struct CameraLog {
    explicit CameraLog(const DrivenGame& game) : game(game) {}

    // The point is lifted half a unit off the ground before it is projected, and one pixel of
    // slack is given at each edge. A point behind the camera can still project inside the
    // rectangle, so depth must be positive as well.
    bool IsInPicture(Vec3 point) const {
        const Vec3 screen = Camera::Main()->WorldToScreenPoint(point + Vec3{0, 0.5f, 0});
        const Vec2 size = game.options.size;
        return screen.z > 0 && screen.x >= -1 && screen.y >= -1 && screen.x <= size.x + 1 && screen.y <= size.y + 1;
    }

    // Adds to both sets and takes nothing out, so a thing shown once counts as shown from then on.
    // Frames without a ready game or a main camera add nothing.
    void Note() {
        if (!game.IsReady() || !Camera::Main()) return;
        for (const Ref<Entity>& thing : game.Entities().GetAll())
            if (IsInPicture(thing->transform->Position())) {
                shownThings.insert(thing.Get());
                shownCells.insert(CellAt(thing->transform->Position()));
            }
    }

    const DrivenGame& game;
    std::set<const Entity*> shownThings;
    std::set<std::pair<int, int>> shownCells;
};

Ref<NaturalResourceComponent> FarthestStone(Playtest& game) {
    Ref<NaturalResourceComponent> farthest;
    for (const auto& stone : game.All<NaturalResourceComponent>())
        if (!farthest || Distance(stone->owner->transform->Position(), game.PlayerPosition()) >
                             Distance(farthest->owner->transform->Position(), game.PlayerPosition()))
            farthest = stone;
    return farthest;
}

TEST(Sighted, ClearsTheFirstFloorKnowingOnlyWhatTheCameraShowed) {
    Playtest game;
    Eyes eyes(game);
    CameraLog log(game);
    game.afterFrame = [&] { log.Note(); };

    // A stone beyond the picture is refused, though the autoplayer's own survey has it.
    game.Wait(1);
    eyes.Look();
    const Ref<NaturalResourceComponent> far = FarthestStone(game);
    const Vec3 farPlace = far->owner->transform->Position();
    ASSERT_FALSE(log.IsInPicture(farPlace));
    EXPECT_FALSE(eyes.HasSeen(*far->owner));
    EXPECT_EQ(Auto::Survey(game).squares[Auto::Survey(game).IndexAt(farPlace)].kind, Kind::Stone);
    EXPECT_EQ(Auto::Survey(game, &eyes).squares[Auto::Survey(game).IndexAt(farPlace)].kind, Kind::Unseen);

    // All along, whatever the eyes know had been in the picture.
    int knownThings = 0, leaks = 0;
    // The log is brought up to date before the comparison, since something may be seen for the
    // first time in this very frame and would otherwise count as a leak.
    const auto check = [&] {
        log.Note();
        if (!game.IsReady()) return;
        for (const Ref<Entity>& thing : game.Entities().GetAll()) {
            const Vec3 place = thing->transform->Position();
            if (eyes.HasSeen(*thing)) {
                ++knownThings;
                leaks += !log.shownThings.contains(thing.Get());
            }
            // Stones are checked by place as well, because the eyes can know a cell apart from the
            // entity in it.
            if (thing->GetComponent<NaturalResourceComponent>() && eyes.HasSeen(place))
                leaks += !log.shownCells.contains(CellAt(place));
        }
    };
    game.afterFrame = check;
    const double seconds = PlaySighted(game, eyes, 900, AutoGoal::FloorClear);

    EXPECT_TRUE(game.SavedFloor().isClear);
    EXPECT_LT(seconds, 8 * 60);
    EXPECT_EQ(leaks, 0);
    // Without this, eyes that never saw anything would pass with no leaks.
    EXPECT_GT(knownThings, 0);
}

}  // namespace
}  // namespace Velmora
