/*
 * Moves a canvas between parents, and adds and removes canvases above it, asking Root after each
 * step. Every answer is compared by address with the canvas expected to be outermost, and each
 * step starts from the tree that the last one left, so their order matters.
 */
#include "engine/widgets/canvas.h"
#include "widget_stage.h"

namespace Velmora {
namespace {

// The outermost canvas is remembered between changes, so each change that can give a canvas another must be heard.
TEST(CanvasRoot, FollowsTheCanvasMovingAndCanvasesComingAndGoingAboveIt) {
    WidgetStage stage(R"("Inner": {"Canvas": {"sortingOrder": 1}, "RectTransform": {}})",
                      R"("Other": {"Canvas": {}, "RectTransform": {}}, "Holder": {"RectTransform": {}},)");
    const Canvas& inner = stage.Get<Canvas>("Inner");
    const Ref<SceneObject> other = stage.Spawn("Other");
    const Ref<SceneObject> holder = stage.Spawn("Holder");
    EXPECT_EQ(&inner.Root(), stage.root->Get<Canvas>().Get());

    inner.Self().SetParent(other);
    EXPECT_EQ(&inner.Root(), other->Get<Canvas>().Get()) << "moved to another canvas";

    other->SetParent(holder);
    EXPECT_EQ(&inner.Root(), other->Get<Canvas>().Get()) << "below a plain object";
    // Holder already stands above Other, so the root changes here without any object being moved.
    const Ref<Canvas> added = holder->Add<Canvas>();
    EXPECT_EQ(&inner.Root(), added.Get()) << "a canvas added above";
    added->SetEnabled(false);
    EXPECT_EQ(&inner.Root(), added.Get()) << "a disabled canvas still holds the tree";
    DestroyBehaviour(added);
    stage.RunFrames();
    EXPECT_EQ(&inner.Root(), other->Get<Canvas>().Get()) << "that canvas gone";

    inner.Self().SetParent(nullptr);
    EXPECT_EQ(&inner.Root(), &inner) << "on its own";
}

}  // namespace
}  // namespace Velmora
