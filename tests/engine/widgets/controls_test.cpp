/*
 * Plays touches, typing and wheel turns on widgets described in JSON, then checks events, values
 * and positions. The numbers rest on a screen whose centre is (540, 960), with sizes in the same
 * pixels. Input goes through a WidgetStage or the InputFeed and takes effect as frames run, so a
 * test that feeds input directly runs frames or a tap before it looks.
 */
#include "engine/render/camera.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "widget_stage.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(Button, ClicksOnlyWhenReachableAndReleasedOnIt) {
    using Change = void (*)(WidgetStage&);
    // Each case has a name, a change made before the touch, the point where the finger lifts, and
    // the clicks expected. The button spans 440 to 640 across, so a lift at 635 is still on it and
    // one at 700 is not.
    const std::tuple<const char*, Change, Vec2, int> cases[] = {
        {"plain", [](WidgetStage&) {}, {635, 960}, 1},
        {"slid off", [](WidgetStage&) {}, {700, 960}, 0},
        {"disabled", [](WidgetStage& s) { s.Get<Button>("Go").interactable = false; }, screenCentre, 0},
        {"group disabled", [](WidgetStage& s) { s.Get<CanvasGroup>("Group").interactable = false; }, screenCentre, 0},
        {"group lets through", [](WidgetStage& s) { s.Get<CanvasGroup>("Group").blocksRaycasts = false; }, screenCentre,
         0},
        {"faded out", [](WidgetStage& s) { s.Get<CanvasGroup>("Group").alpha = 0; }, screenCentre, 0},
        {"scaled away", [](WidgetStage& s) { s.Get("Go").Self().SetLocalScale(Vec3{0}); }, screenCentre, 0},
        {"flat in z", [](WidgetStage& s) { s.Get("Go").Self().SetLocalScale({1, 1, 0}); }, screenCentre, 1},
        {"covered", [](WidgetStage& s) { s.Get<Image>("Over").raycastTarget = true; }, screenCentre, 0},
    };
    for (auto [name, change, lift, expected] : cases) {
        WidgetStage stage{
            R"("Group": {"CanvasGroup": {}, "children": {"Go": {"RectTransform": {"size": 200}, "Button": {}}}},
                             "Over": {"Image": {}})"};
        int clicks = 0;
        stage.Get<Button>("Go").onClick.Add([&] { ++clicks; });
        // Over lies above the button in every case, but catches touches only once its
        // raycastTarget is set.
        change(stage);
        stage.Stroke({screenCentre, lift});
        EXPECT_EQ(clicks, expected) << name;
    }
}

TEST(Pointer, EventsComeInOrderAndAHandlerMayEndItsObject) {
    WidgetStage stage{R"("Go": {"Button": {}})"};
    const Ref<SceneObject> object = stage.root->Find("Go");
    std::vector<int> seen;
    for (int type = 0; type < 5; ++type)
        EventTrigger::Of(object).On(EventTriggerType{type}).Add([&, type](const PointerEventData&) {
            seen.push_back(type);
        });
    stage.Tap(screenCentre);
    // The numbers are values of EventTriggerType in the order that one tap raises them, with 1
    // coming last.
    EXPECT_THAT(seen, ElementsAre(0, 2, 3, 4, 1));
    EXPECT_TRUE(Widgets::IsPointerOverUI(0));

    // The handler destroys the object whose click is still being delivered. The second tap then
    // lands where nothing is left.
    object->Get<Button>()->onClick.Add([object] { DestroyImmediate(object); });
    stage.Tap(screenCentre);
    stage.Tap(screenCentre);
    EXPECT_FALSE(Widgets::IsPointerOverUI(0));
}

TEST(Canvas, SortsByOrderThenAgeWithTheWorldBehind) {
    WidgetStage stage{R"("Old": {"Canvas": {}, "Button": {}}, "New": {"Canvas": {}, "Button": {}})", R"(
        "Eye": {"Camera": {}, "position": [0, 10, -10], "rotation": [45, 0, 0]},
        "Sign": {"scale": 0.01, "Canvas": {"space": "World", "faceCamera": true, "sortingOrder": 99},
                 "RectTransform": {"size": 100}, "Button": {}},)"};
    stage.Spawn("Eye");
    const Ref<SceneObject> sign = stage.Spawn("Sign");
    EXPECT_EQ(Widgets::Pick(screenCentre)->name, "New");
    // Both canvases had the same order, so the newer one won; a higher order now outweighs age.
    // The sign's 99 counts for nothing against them, as it stands in the world.
    stage.Get<Canvas>("Old").sortingOrder = 8;
    EXPECT_EQ(Widgets::Pick(screenCentre)->name, "Old");

    stage.root->SetActive(false);
    // Half of the size of 100, which the scale of 0.01 makes half a unit in the world. Two pixels
    // inwards from this corner is on the sign, and two pixels above it is off.
    const Vec2 corner = Camera::Main()->WorldToScreenPoint(sign->TransformPoint({50, 50, 0}));
    EXPECT_EQ(Widgets::Pick(corner - 2.0f), sign);
    EXPECT_FALSE(Widgets::IsOverUI(corner + Vec2{-2, 2}));
}

TEST(Slider, FollowsTheFingerAndReportsEveryChange) {
    WidgetStage stage{R"("Volume": {"RectTransform": {"size": [400, 100]}, "Slider": {"fill": "Fill", "handle": "Knob"},
                                    "children": {"Fill": {"Image": {}}, "Knob": {"RectTransform": {"size": 20}}}})"};
    std::vector<float> values;
    Slider& slider = stage.Get<Slider>("Volume");
    slider.onValueChanged.Add([&](float value) { values.push_back(value); });
    // The track runs from 340 to 740, so the press at 540 gives 0.5 and the drag to 1000 is held
    // at 1, however far the finger strays from the slider.
    stage.Stroke({screenCentre, {1000, 100}});
    // Held at 1, which the slider already has, so nothing is reported.
    slider.SetValue(7);
    slider.SetValue(0.25f);
    EXPECT_THAT(values, ElementsAre(0.5f, 1, 0.25f));
    EXPECT_EQ(stage.Get<Image>("Fill").fillAmount, 0.25f);
    // A quarter of the way along is 340 + 0.25 * 400 = 440, with 10 on either side for the knob.
    EXPECT_THAT(stage.Bounds("Knob"), ElementsAre(430, 950, 450, 970));
}

TEST(InputField, TakesTypingOnlyWhileFocusedAndHidesAPassword) {
    WidgetStage stage{R"("Field": {"RectTransform": {"size": 200},
        "InputField": {"label": "Label", "content": "Password", "characterLimit": 3}, "children": {"Label": {"Text": {}}}})"};
    InputField& field = stage.Get<InputField>("Field");
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });
    // Typed before the field has the focus, so it must be lost.
    InputFeed::Type("no");
    stage.Tap(screenCentre);
    InputFeed::Type("abécd");
    stage.RunFrames();
    // The limit counts characters and not bytes: "abé" is kept though é takes two bytes in UTF-8.
    // Backspace then removes é whole, and the handler gets the real text, not the dots.
    EXPECT_EQ(field.label->text, "•••");
    InputFeed::KeyDown("Backspace");
    stage.Tap({1, 1});
    EXPECT_EQ(ended, "ab");
}

TEST(ScrollView, ADragScrollsInsteadOfClickingAndStaysWithinTheEnds) {
    WidgetStage stage{R"("View": {"RectTransform": {"size": 400}, "ScrollView": {"content": "Content"},
        "children": {"Content": {"RectTransform": {"anchor": "TopEdge", "size": [0, 1000]}, "Toggle": {}}}})"};
    RectTransform& content = stage.Get("Content");
    // The content reaches down to 160, but the view ends at 760 and cuts it off for touches too.
    EXPECT_FALSE(Widgets::IsOverUI({540, 700}));
    // A slip of 10 pixels still counts as a tap and switches the toggle on. The long drag below
    // would switch it off again if it clicked.
    stage.Stroke({screenCentre, {540, 970}});
    EXPECT_TRUE(stage.Get<Toggle>("Content").IsOn());

    stage.Stroke({screenCentre, {540, 1060}, {540, 1160}});
    EXPECT_TRUE(stage.Get<Toggle>("Content").IsOn());
    // The finger moved by 200, so the content has already glided further than it was dragged.
    EXPECT_GT(content.AnchoredPosition().y, 200);
    stage.RunSeconds(2);
    // The content's height of 1000 less the view's 400 leaves 600 to scroll.
    EXPECT_EQ(content.AnchoredPosition().y, 600);

    InputFeed::Wheel(1, screenCentre);
    stage.RunFrames();
    EXPECT_LT(content.AnchoredPosition().y, 600);
    content.SetAnchoredPosition({0, -1000});
    stage.RunFrames();
    EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST(Widgets, ListsWhatIsVisibleAndWhereItCanBeTapped) {
    WidgetStage stage{R"(
        "Under": {"Button": {}, "Text": {"text": "Behind"}},
        "Backdrop": {"Button": {}, "children": {"Panel": {
            "RectTransform": {"size": 800}, "Image": {"raycastTarget": true}, "children": {
                "Title": {"Text": {"text": "Shop"}},
                "Faded": {"CanvasGroup": {"alpha": 0}, "Text": {"text": "Unseen"}},
                "Buy": {"RectTransform": {"anchor": "Top", "size": 100}, "Button": {"interactable": false},
                        "children": {"Label": {"Text": {"text": "<b>40</b>"}}}}}}}})"};
    const VisibleWidgets visible = Widgets::Visible();
    std::vector<std::string> seen;
    for (const VisibleText& text : visible.texts) seen.push_back(fmt::format("{} {}", text.text, text.isCovered));
    for (const VisibleButton& button : visible.buttons)
        seen.push_back(fmt::format("{} '{}' {} {}", button.name, button.text, button.isEnabled, button.isCovered));
    // Faded is missing because its group's alpha is 0. Buy is listed though disabled, with its
    // label's tags removed, while Shop is not taken as the text of Backdrop.
    ASSERT_THAT(seen, ElementsAre("Behind true", "Shop false", "40 false", "Under 'Behind' true true",
                                  "Backdrop '' true false", "Buy '40' false false"));
    // The panel catches touches over the middle of Backdrop, so the tap point has to lie beside
    // it.
    EXPECT_EQ(Widgets::Pick(visible.buttons[1].tapPoint)->name, "Backdrop");
}

// A card of another canvas hides the texts under it though it lets touches through, but only where it paints a face.
TEST(Widgets, CountATextAsCoveredUnderAnotherCanvasOnlyWhereItPaintsAFace) {
    // A plain face covers the price; one that shows only a sprite and has none, or that is half
    // transparent, does not.
    const std::pair<const char*, bool> faces[] = {
        {R"({})", true},
        {R"({"spriteOnly": true})", false},
        {R"({"color": "#FFFFFF80"})", false},
    };
    for (const auto& [face, isCovered] : faces) {
        // Doubled braces come out of fmt as single ones, and only the bare pair is replaced by the
        // face.
        const std::string card = fmt::format(R"("Card": {{"Canvas": {{"sortingOrder": 5}}, "children": {{
            "Face": {{"RectTransform": {{"size": 400}}, "Image": {}}}}}}},)",
                                             face);
        WidgetStage stage{R"("Price": {"Text": {"text": "40"}})", card};
        stage.Spawn("Card");
        const VisibleWidgets visible = Widgets::Visible();
        ASSERT_EQ(visible.texts.size(), 1u) << face;
        EXPECT_EQ(visible.texts[0].isCovered, isCovered) << face;
    }
}

}  // namespace
}  // namespace Velmora
