/*
 * Runs a layer's two fades as routines and checks its opacity and whether its object is active. A
 * separate runner drives them, because the layer itself is inactive when the second fade begins.
 */
#include "views/fade_layer.h"

#include <gtest/gtest.h>

#include "engine/widgets/canvas.h"
#include "support/test_engine.h"
#include "views/view_types.h"

namespace Velmora {
namespace {

TEST(FadeLayer, FadesFromItsPresentOpacityAndHidesOnlyWhenClear) {
    TestEngine engine{R"({"Layer": {"Canvas": {}, "CanvasGroup": {"alpha": 0.5}, "FadeLayer": {"canvasGroup": "."}}})",
                      RegisterViewTypes};
    const Ref<FadeLayer> layer = engine.Spawn("Layer")->Get<FadeLayer>();
    const Ref<Behaviour> runner = SceneObject::Create("Runner")->Add<Behaviour>();
    runner->StartRoutine(layer->FadeIn(1));
    engine.RunSeconds(0.5f);
    // Half of a one-second fade from 0.5 leaves 0.25; starting from full opacity would leave 0.5.
    EXPECT_NEAR(layer->canvasGroup->alpha, 0.25f, 0.02f);
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(layer->Self().IsActiveSelf());

    runner->StartRoutine(layer->FadeOut(0));
    engine.RunFrames(2);
    EXPECT_TRUE(layer->Self().IsActiveSelf());
    EXPECT_EQ(layer->canvasGroup->alpha, 1);
}

}  // namespace
}  // namespace Velmora
