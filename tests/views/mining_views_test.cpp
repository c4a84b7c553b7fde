/*
 * Checks the carried stack, the stone and the explosive through components spawned from small
 * templates with simple curves. Each test calls a component, lets the engine run for some frames
 * or seconds, and reads the resulting transforms and colours.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "support/test_engine.h"
#include "views/mining_view_types.h"
#include "views/world/bender.h"
#include "views/world/stone_animator.h"
#include "views/world/tnt_model_animator.h"

namespace Velmora {
namespace {

struct MiningViews : testing::Test {
    TestEngine engine{R"({
        "Stack": {"BenderAB": {"createSlotsAtStart": false, "maxRowCount": 2, "bendCurve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                               "bendPosYType": "Plus", "bendToAElastic": [[0, 0], [1, 1]], "bendToBElastic": [[0, 9], [1, 0]]}},
        "Lump": {"type": "Mesh", "pieces": [{"box": 1}]},
        "Stone": {"MeshRenderer": {}, "children": {"Ore": {"scale": 2}},
                  "StoneAnimator": {"model": ".", "meshFilter": ".", "buldges": ["Ore"], "materialSets": [{"mrs": ["."]}],
                                    "meshHealthSets": [["Lump", 0.66, 1], ["Lump", 0.33, 0.5], ["Lump", 0, 0.25]]}},
        "Tnt": {"MeshRenderer": {}, "TNTModelAnimator": {"mr": ".", "initialScaleCurve": [[0, 0], [1, 1]],
                "blinkColorCurve": [[0, 0], [1, 1]], "scaleIncrementCurve": [[0, 0], [1, 0.5]]}}
    })",
                      RegisterMiningViewTypes};
};

TEST_F(MiningViews, TheStackFillsColumnsRefusesWhenFullAndEasesFromWhereItIs) {
    const Ref<BenderAB> stack = engine.Spawn("Stack")->Get<BenderAB>();
    stack->SetMaxCount(3, Vec3{0.5f});
    stack->SetMaxCount(1);
    // The later, lower count takes no slots away: items 0 to 2 still go in and item 3 is refused.
    for (int item = 0; item < 4; ++item) EXPECT_EQ(stack->TryInsertToSlot(SceneObject::Create("Item"), true), item < 3);
    // With two rows to a column, the third slot is back at height 0 in the next column.
    EXPECT_EQ(stack->slots[2]->LocalPosition(), (Vec3{0, 0, -0.25f}));
    EXPECT_EQ(stack->slots[2]->Child(0)->WorldScale(), Vec3{0.5f});

    for (int frame = 0; frame < 20; ++frame) {
        // Asking again on every frame must not hold the bend back from its end.
        stack->SetBendForceToA();
        engine.RunFrames();
    }
    EXPECT_LT(Distance(stack->slots[1]->LocalPosition(), Vec3{0, 0.35f, 0.5f}), 1e-4f);
    stack->SetBendForceToB();
    // The curve towards B begins at 9, so taking its first value as it stands would make the force
    // jump there from 1.
    EXPECT_NEAR(stack->bendForce, 1, 0.05f);
}

TEST_F(MiningViews, AStoneCrumblesByHealthSettlesAfterAHitAndLeavesThePoolWhole) {
    const Ref<SceneObject> object = engine.Spawn("Stone");
    const Ref<StoneAnimator> stone = object->Get<StoneAnimator>();
    const MeshRenderer& renderer = *stone->meshFilter;
    // Each scale is the authored 2 times the set's factor: 2 * 1, 2 * 0.5, 2 * 0.25. Multiplying
    // the current scale instead would end at 0.25. Health of exactly 0.66 already belongs to the
    // second set, and 0 still finds the last.
    for (const auto& [health, oreScale] : {std::pair{1.0f, 2.0f}, {0.66f, 1.0f}, {0.0f, 0.5f}}) {
        stone->SetMeshByHealth(health);
        EXPECT_EQ(object->Child(0)->LocalScale().x, oreScale) << health;
    }

    stone->PlayPredictAnimation();
    engine.RunSeconds(0.25f);
    EXPECT_LT(renderer.color.r, 0.1f);
    // The hit comes while the prediction has the stone darkened, and must bring the colour back to
    // white.
    stone->PlayBeat();
    engine.RunSeconds(1);
    EXPECT_EQ(renderer.color, Color::White());
    EXPECT_FLOAT_EQ(renderer.emission.r, 0.13f);
    EXPECT_EQ(object->LocalScale(), Vec3{1});

    stone->PlayBeat();
    engine.RunFrames();
    EXPECT_GT(object->LocalScale().x, 1.2f);
    // Switching off in mid-beat must undo the swelling, and also the ore's shrinking from the
    // health of 0 set above.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(object->LocalScale(), Vec3{1});
    EXPECT_FLOAT_EQ(renderer.emission.r, 0.13f);
    EXPECT_EQ(object->Child(0)->LocalScale().x, 2);
}

TEST_F(MiningViews, AnExplosiveSwellsAndGlowsOverItsFuseAndStartsDarkWhenReused) {
    const Ref<TNTModelAnimator> tnt = engine.Spawn("Tnt")->Get<TNTModelAnimator>();
    tnt->PlayBlinkingAnimation(1);
    engine.RunSeconds(1.1f);
    EXPECT_NEAR(tnt->Self().LocalScale().x, 1.5f, 0.02f);
    EXPECT_NEAR(tnt->mr->emission.r, 1, 0.02f);

    tnt->PlayBlinkingAnimation(0.2f);
    engine.RunSeconds(0.5f);
    // The first run ended with a glow near 1, none of which may remain.
    EXPECT_EQ(tnt->mr->emission, Color::Black());
}

}  // namespace
}  // namespace Velmora
