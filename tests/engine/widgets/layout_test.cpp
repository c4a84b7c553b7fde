/*
 * Builds small canvases from JSON entries and checks the rectangles, sizes and plain text that
 * come out of them. Each test makes a stage of its own, 1080 by 1920 pixels at first, so the
 * expected numbers follow from the entries. Some checks read straight after a change, others once
 * frames have run.
 */
#include "engine/widgets/layout_group.h"
#include "engine/widgets/text.h"
#include "widget_stage.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(RectTransform, AnchorsFollowTheScreen) {
    WidgetStage stage{R"(
        "Corner": {"RectTransform": {"anchor": "TopRight", "pos": [-20, -40], "size": [200, 100]}},
        "Plain": {"children": {"Inset": {"RectTransform": {"margin": [10, 20, 30, 40]}}}},
        "Strip": {"RectTransform": {"anchor": "BottomEdge", "size": [-80, 100]}},
        "Bare": {"Image": {}})"};
    EXPECT_THAT(stage.Bounds("Corner"), ElementsAre(860, 1780, 1060, 1880));
    // Margins go left, top, right, bottom: 20 comes off the top, 1920 - 20 = 1900, and 40 off the
    // bottom.
    EXPECT_THAT(stage.Bounds("Inset"), ElementsAre(10, 40, 1050, 1900));

    // The scale follows the width, 540 / 1080 = 0.5, and not the height, so the corner's 200 by
    // 100 becomes 100 by 50.
    Screen::SetSize({540, 1260});
    stage.RunFrames();
    EXPECT_THAT(stage.Bounds("Corner"), ElementsAre(430, 1190, 530, 1240));
    // A negative size along a stretched side comes off the parent's: 1080 - 80 = 1000 units, or
    // 500 pixels.
    EXPECT_THAT(stage.Bounds("Strip"), ElementsAre(20, 0, 520, 50));
    EXPECT_THAT(stage.Bounds("Bare"), ElementsAre(0, 0, 540, 1260));
}

TEST(RectTransform, PositionAndAnchoredPositionAgreeInCopiesToo) {
    WidgetStage stage{R"("Icon": {"RectTransform": {"anchor": "TopLeft", "size": 10}})"};
    RectTransform& icon = stage.Get("Icon");
    icon.SetAnchoredPosition({5, -6});
    EXPECT_EQ(icon.Self().Position(), Vec3(5, 1914, 0));

    icon.Self().SetPosition({100, 1900, 0});
    const Ref<RectTransform> copy = Instantiate(Ref<RectTransform>(&icon), stage.root);
    stage.RunFrames();
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(100, -20));
    EXPECT_EQ(copy->AnchoredPosition(), Vec2(100, -20));
}

TEST(RectTransform, ClipsMayWriteItsFields) {
    WidgetStage stage{R"("Box": {
        "RectTransform": {"size": 100},
        "Animator": {"controller": {"states": {"on": {"tracks": {"RectTransform.size.x": 300, "RectTransform.pos.y": 50}}}}},
        "children": {"Tip": {"RectTransform": {"anchor": "Right", "size": 10}}}})"};
    stage.RunFrames();
    // The clip widens the box to 300 and lifts it by 50, so the middle of its right edge is at 540
    // + 150 = 690, 960 + 50 = 1010.
    EXPECT_EQ(stage.root->FindDescendant("Tip")->Position(), Vec3(690, 1010, 0));
}

TEST(Layout, AColumnIsCurrentAsItemsComeAndGo) {
    WidgetStage stage{R"("List": {
        "active": false, "RectTransform": {"anchor": "TopEdge"},
        "ColumnLayout": {"spacing": 10, "padding": [5, 20, 5, 0], "fit": "Height"},
        "children": {"First": {"extends": "Item"}, "Loose": {"RectTransform": {"ignoreLayout": true}}}})",
                      R"("Item": {"RectTransform": {"size": [0, 100]}},)"};
    RectTransform& list = stage.Get("List");
    // The height is right even while the list is inactive: 20 of padding above and 100 of First,
    // with Loose left out.
    EXPECT_EQ(list.Height(), 120);

    list.Self().SetActive(true);
    const Ref<SceneObject> added = Instantiate(Assets::FindTemplate("Item"), list.GetSceneObject());
    // No frame has run since the item came in. Its middle lies 20 + 100 + 10 + 50 = 180 below the
    // top.
    EXPECT_EQ(added->Get<RectTransform>()->AnchoredPosition(), Vec2(540, -180));
    EXPECT_THAT(stage.Bounds("Loose"), ElementsAre(0, 1690, 1080, 1920));

    stage.Get("First").Self().SetActive(false);
    EXPECT_EQ(added->Get<RectTransform>()->AnchoredPosition().y, -70);
    Destroy(added);
    stage.RunFrames();
    EXPECT_EQ(list.Height(), 20);
}

TEST(Layout, RowsShareSpareRoomAndGridsWrap) {
    WidgetStage stage{R"(
        "Row": {"RectTransform": {"anchor": "BottomLeft", "size": [500, 100]}, "RowLayout": {"spacing": 20}, "children": {
            "Fixed": {"RectTransform": {"size": 60}}, "A": {"Image": {}}, "B": {"Image": {}}}},
        "Grid": {"RectTransform": {"anchor": "TopLeft", "size": [250, 0]}, "GridLayout": {"spacing": 10, "fit": "Height"},
                 "children": {"C": {"Image": {}}, "D": {"Image": {}}, "E": {"Image": {}}}})"};
    EXPECT_THAT(stage.Bounds("Fixed"), ElementsAre(0, 20, 60, 80));
    // Fixed and two gaps leave 500 - 60 - 40 = 400 for A and B to share, so B starts at 60 + 20 +
    // 200 + 20 = 300.
    EXPECT_THAT(stage.Bounds("B"), ElementsAre(300, 0, 500, 100));
    // A third cell of 100 would need 320 of the 250, so E wraps. The columns are centred: (250 -
    // 210) / 2 = 20.
    EXPECT_THAT(stage.Bounds("E"), ElementsAre(20, 1710, 120, 1810));
    EXPECT_EQ(stage.Get("Grid").Height(), 210);
}

TEST(Text, WrapsGrowsItsLayoutAndShrinksToFit) {
    WidgetStage stage{R"(
        "Note": {"RectTransform": {"size": [300, 0]}, "ColumnLayout": {"fit": "Height"},
                 "children": {"Words": {"Text": {"text": "dig", "fontSize": 50, "wrap": true}}}},
        "Price": {"RectTransform": {"size": [150, 60]}, "Text": {"text": "123456789", "fontSize": 50}})"};
    EXPECT_NEAR(stage.Get("Note").Height(), 60, 0.01);
    stage.Get<Text>("Words").text = "digging deeper\nstill";
    stage.RunFrames();
    // Three lines of 60: the first part is too wide for 300 and wraps, and the line break adds the
    // last.
    EXPECT_NEAR(stage.Get("Note").Height(), 180, 0.01);
    EXPECT_THAT(stage.Get<Text>("Price").TextRect().Size().x, testing::AllOf(testing::Gt(135), testing::Le(150.1)));
}

TEST(Text, ReadsTagsAndLeavesTheRestAlone) {
    WidgetStage stage{R"("Label": {"Text": {}})"};
    Text& label = stage.Get<Text>("Label");
    // A closing tag without an opening one is dropped, but a size that is no number stays as text,
    // and so do the first two bytes of a three-byte character.
    for (auto [text, plain] : {std::pair{"<b>x</b><color=#FF0000>∞</color></size>", "x∞"},
                               {"a < b <size=big> <", "a < b <size=big> <"},
                               {"cut \xE2\x88", "cut \xE2\x88"}}) {
        label.text = text;
        EXPECT_EQ(label.PlainText(), plain);
    }
    label.text = "88";
    const float width = label.ContentSize(0);
    // In widths of one plain 8, the parts are 1, 2 and 1, as 80 is twice the default font size: 4
    // in all, against 2 for the plain text.
    label.text = "<size=50%>88</size><size=80>8</size>8";
    EXPECT_NEAR(label.ContentSize(0), 2 * width, 0.01);
}

}  // namespace
}  // namespace Velmora
