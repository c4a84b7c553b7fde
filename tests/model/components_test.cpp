/*
 * Spawns small entities from inline JSON and checks what three components work out from their
 * surroundings. A porter filters the followers in its line by what they carry, a marker resolves
 * its position, and a screen overlay scales its paddings and clears its children. The porter is
 * built directly, while its followers and the other two components come from spawned templates.
 */
#include <gmock/gmock.h>

#include "ecs/ecs_types.h"
#include "ecs/entity_component.h"
#include "engine/input/screen.h"
#include "model/components/component_types.h"
#include "model/components/location_component.h"
#include "model/components/location_ui_component.h"
#include "model/components/natural_resource_collector_component.h"
#include "model/components/pic_man_component.h"
#include "model/components/porter_component.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

// BareOverlay inherits everything from Overlay and removes the Canvas by setting it to null, so
// the two differ in that one component.
struct Components : testing::Test {
    TestEngine game{R"({
        "Miner": {"EntityComponent": {"components": {
            "PicManComponent": {}, "BuggageHolderComponent": {}, "NaturalResourceCollectorComponent": {}}}},
        "Marker": {"position": [1, 0, 0], "children": {"Tip": {"position": [0, 2, 0]}},
            "EntityComponent": {"components": {"LocationComponent": {"locationPos": "Tip"}}}},
        "Overlay": {"Canvas": {}, "children": {"Icon": {}},
            "EntityComponent": {"components": {"LocationUIComponent": {}}}},
        "BareOverlay": {"extends": "Overlay", "Canvas": null}})",
                    [](TypeRegistry& types) {
                        RegisterEcsTypes(types);
                        RegisterComponentTypes(types);
                    }};

    template <class Record>
    Ref<Record> Spawn(std::string_view name) {
        return game.Spawn(name)->Get<EntityComponent>()->ToEntity()->GetComponent<Record>();
    }
};

TEST_F(Components, APorterOffersItsFreeFollowersInLineOrder) {
    PorterComponent porter;
    auto& line = porter.followingList;
    for (int count = 0; count < 4; ++count) line.push_back(Spawn<PicManComponent>("Miner"));
    // Stocked resources make the first follower busy as a picman. The buggage given to the second
    // does not, so it still heads the free ones.
    line[0]->owner->GetComponent<NaturalResourceCollectorComponent>()->stockingResources.emplace_back();
    line[1]->owner->GetComponent<BuggageHolderComponent>()->stockingBuggages.emplace_back();

    EXPECT_THAT(porter.GetFollowingFreePicmans(2), ElementsAre(line[1], line[2]));
    // Asking for 0 still yields one follower, and asking for more than there are, as with 9 below,
    // yields those available.
    EXPECT_THAT(porter.GetFollowingFreePicmans(0), ElementsAre(line[1]));
    EXPECT_EQ(porter.GetFollowingFreeCollectors(9).size(), 3u);
    EXPECT_EQ(porter.GetFollowingFreeHolders(2).at(1)->owner, line[2]->owner);
    EXPECT_EQ(porter.FollowingFreePicmanCount(), 3);
}

TEST_F(Components, AMarkerFallsBackOnItsEntitysPosition) {
    const auto marker = Spawn<LocationComponent>("Marker");
    // The child's offset (0, 2, 0) is added to the marker's own (1, 0, 0).
    EXPECT_EQ(marker->Pos(), Vec3(1, 2, 0));
    marker->locationPos = nullptr;
    EXPECT_EQ(marker->Pos(), Vec3(1, 0, 0));
}

TEST_F(Components, TheOverlayFitsItsPaddingToTheScreenAndDropsItsIcons) {
    Screen::SetSize({1080, 2400});
    // Without a canvas there is no reference height to scale from, so the paddings stay as authored.
    for (auto [name, top, bottom] : {std::tuple{"Overlay", 168.75f, 43.75f}, {"BareOverlay", 135.0f, 35.0f}}) {
        const auto overlay = Spawn<LocationUIComponent>(name);
        overlay->ResetRuntimeData();
        // Destroyed children stay attached until a frame has run, so the child count is read after
        // it.
        game.RunFrames();
        EXPECT_EQ(overlay->calibratedPaddingTop, top) << name;
        EXPECT_EQ(overlay->calibratedPaddingBottom, bottom) << name;
        EXPECT_EQ(overlay->owner->transform->ChildCount(), 0) << name;
    }
}

}  // namespace
}  // namespace Velmora
