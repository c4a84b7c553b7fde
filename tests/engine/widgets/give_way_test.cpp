#include "engine/render/camera.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_state.h"
#include "widget_stage.h"

namespace Velmora {
namespace {

/// A sign in the world at the middle of the screen, and a bar of the interface beside it that can be moved over it, and
/// a control, switched off, whose face is smaller than the area that takes its touches.
struct SignStage : WidgetStage {
    Ref<SceneObject> sign;

    SignStage()
        : WidgetStage(R"("Bar": {"RectTransform": {"size": [1080, 200], "pos": [0, 600]}, "Image": {}},
                         "Pad": {"Canvas": {"takesRoom": false}, "RectTransform": {"size": 300, "pos": [0, 600]},
                                 "Image": {}},
                         "Plus": {"RectTransform": {"size": 200, "pos": [0, -600]}, "Button": {},
                                  "children": {"Face": {"RectTransform": {"size": 40}, "Image": {}}}})",
                      R"("Eye": {"Camera": {}, "position": [0, 0, -10]},
                         "Sign": {"scale": 0.01, "Canvas": {"space": "World", "givesWay": true},
                                  "RectTransform": {"size": [300, 100]}, "children": {"Plate": {"Image": {"color": "#FFFFFF00"}},
                                               "Words": {"Text": {"text": "Sign"}}}},
                         "Stick": {"Canvas": {"takesRoom": false},
                                   "children": {"Knob": {"RectTransform": {"size": 300}, "Image": {}}}},)") {
        Spawn("Eye");
        sign = Spawn("Sign");
        Get<Button>("Plus").SetEnabled(false);
        RunFrames(30);
    }

    bool IsSignSeen() const {
        return std::ranges::any_of(Widgets::Visible().texts,
                                   [](const VisibleText& text) { return text.text == "Sign"; });
    }
};

TEST(GiveWay, ASignGoesAtOnceWhileUnderTheInterfaceOrOffTheScreenAndComesBackWhenClear) {
    SignStage stage;
    EXPECT_TRUE(stage.IsSignSeen());

    const auto moveBarTo = [&](float y) {
        stage.Get("Bar").SetAnchoredPosition({0, y});
        stage.RunFrames();
    };
    moveBarTo(40);
    EXPECT_FALSE(stage.IsSignSeen()) << "under a bar";
    moveBarTo(600);
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen()) << "clear again";

    // Half of it past the left edge.
    stage.sign->SetPosition({-5.9f, 0, 0});
    stage.RunFrames();
    EXPECT_FALSE(stage.IsSignSeen()) << "cut by the screen's edge";
    stage.sign->SetPosition({0, 0, 0});
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen());
}

TEST(GiveWay, OnlyWhatTheInterfaceVisiblyDrawsTakesRoom) {
    SignStage stage;
    // A clear image, and a canvas that takes no room, such as the joystick under the finger.
    stage.Get<Image>("Bar").color.a = 0;
    stage.Get("Bar").SetAnchoredPosition({0, 0});
    stage.Get("Pad").SetAnchoredPosition({0, 0});
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen());

    stage.Get<Image>("Bar").color.a = 1;
    stage.RunFrames();
    EXPECT_FALSE(stage.IsSignSeen());

    // A bar over the top of the sign's plate but clear of its words: the plate counts only once it is solid.
    const Ref<SceneObject> plate = stage.sign->FindDescendant("Plate");
    const float plateTop = plate->Get<RectTransform>()->ScreenRect().max.y - screenCentre.y;
    stage.Get("Bar").SetAnchoredPosition({0, plateTop + 95});
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen());
    plate->Get<Image>()->color.a = 1;
    stage.RunFrames();
    EXPECT_FALSE(stage.IsSignSeen());
    stage.sign->Get<Canvas>()->givesWay = false;
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen()) << "a world canvas that does not give way stays";
}

TEST(GiveWay, AControlTakesTheWholeAreaThatATouchLandsOnThoughItsFaceIsSmaller) {
    SignStage stage;
    const auto texts = Widgets::Visible().texts;
    const auto words = std::ranges::find(texts, "Sign", &VisibleText::text);
    ASSERT_NE(words, texts.end());
    // The face ends 60 pixels short of the words, and the area around it reaches 20 pixels into them.
    stage.Get("Plus").SetAnchoredPosition(Vec2{words->rect.min.x - 80, words->rect.Center().y} - screenCentre);
    stage.RunFrames(30);
    EXPECT_TRUE(stage.IsSignSeen()) << "beside a face that is only a picture";

    stage.Get<Button>("Plus").SetEnabled(true);
    stage.RunFrames();
    EXPECT_FALSE(stage.IsSignSeen()) << "within the control's reach";
}

TEST(GiveWay, WhatTheScreenDrawsSolidlyIsListedAsWellByTheWalkThatSignsGiveWayBy) {
    SignStage stage;
    // A screen canvas of its own that takes no room, as the joystick's, still draws solidly.
    const Ref<SceneObject> stick = stage.Spawn("Stick");
    stage.RunFrames();
    const auto listed = [] {
        std::vector<std::pair<std::array<float, 4>, const SceneObject*>> listed;
        for (const auto& [rect, canvas] : Widgets::SolidOnScreen())
            listed.push_back({{rect.min.x, rect.min.y, rect.max.x, rect.max.y}, canvas});
        return listed;
    };
    const auto walkedOnRequest = listed();
    EXPECT_THAT(walkedOnRequest, testing::Contains(testing::Pair(testing::_, stick.Get())));

    Widgets::KeepSolidOnScreen(true);
    stage.RunFrames();
    const auto keptByTheFrame = listed();
    Widgets::KeepSolidOnScreen(false);
    EXPECT_EQ(keptByTheFrame, walkedOnRequest);
}

/// Two signs of one look, each with its name on a solid plate, the back one straight ahead, the front one nearer and
/// below it; and a narrow bar of the interface up at the top.
struct TwoSignsStage : WidgetStage {
    Ref<SceneObject> back;
    Ref<SceneObject> front;

    TwoSignsStage()
        : WidgetStage(R"("Bar": {"RectTransform": {"size": [180, 300], "pos": [-150, 800]}, "Image": {}})",
                      R"("Eye": {"Camera": {}, "position": [0, 0, -10]},
                         "Sign": {"scale": 0.003, "Canvas": {"space": "World", "givesWay": true},
                                  "RectTransform": {"size": [300, 100]},
                                  "children": {"Plate": {"Image": {}}, "Words": {"Text": {"text": "Sign"}}}},)") {
        Spawn("Eye");
        back = Spawn("Sign");
        front = Spawn("Sign");
        back->FindDescendant("Words")->Get<Text>()->text = "Back";
        front->FindDescendant("Words")->Get<Text>()->text = "Front";
        back->SetPosition({0, 0, 2});
        front->SetPosition({0, -1.5f, 0});
        RunFrames(30);
    }

    /// The visible signs by their words, and the rectangle that each reports around itself.
    std::map<std::string, Rect> Seen() const {
        std::map<std::string, Rect> seen;
        for (const VisibleText& text : Widgets::Visible().texts) seen[text.text] = text.sign;
        return seen;
    }
    Rect Plate(const Ref<SceneObject>& sign) const {
        return sign->FindDescendant("Plate")->Get<RectTransform>()->ScreenRect();
    }
};

TEST(GiveWay, OfTwoSignsThatMeetTheNearerStaysUnlessTheOtherComesFirst) {
    using testing::ElementsAre;
    using testing::Key;
    TwoSignsStage stage;
    std::map<std::string, Rect> seen = stage.Seen();
    ASSERT_EQ(seen.size(), 2u) << "apart, both show";
    // Each reports the plate around its words.
    for (const auto& [words, sign] : {std::pair{"Back", stage.back}, {"Front", stage.front}}) {
        const Rect plate = stage.Plate(sign);
        EXPECT_NEAR(seen[words].min.x, plate.min.x, 1) << words;
        EXPECT_NEAR(seen[words].max.y, plate.max.y, 1) << words;
    }

    // Half over the other: the farther goes at once.
    stage.front->SetPosition({0.45f, 0, 0});
    stage.RunFrames();
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Front")));

    stage.back->Get<Canvas>()->precedence = 1;
    stage.RunFrames(30);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Back"))) << "the one that comes first stays";
    // So does one with a control that a touch works, as a prompt that the player came for.
    stage.back->Get<Canvas>()->precedence = 0;
    stage.RunFrames(30);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Front")));
    stage.back->FindDescendant("Plate")->Add<Button>();
    stage.RunFrames(30);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Back"))) << "the one with a control stays";

    // A sign that gives way to the interface takes no room from the other.
    stage.Get("Bar").SetAnchoredPosition({-150, 0});
    stage.RunFrames(30);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Front")));
    stage.Get("Bar").SetAnchoredPosition({-150, 800});
    stage.RunFrames(30);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Back")));

    // Just apart, the one that went stays away until there is some air between them, so that a sign that bobs at the
    // other's edge does not blink; further off it comes back.
    const auto gapAt = [&](float x) {
        stage.front->SetPosition({x, 0, 0});
        stage.RunFrames(30);
        return stage.Plate(stage.front).min.x - stage.Plate(stage.back).max.x;
    };
    const float gapAtCentre = gapAt(0), pixelsPerUnit = gapAt(1) - gapAtCentre;
    gapAt(0);
    EXPECT_GT(gapAt((4 - gapAtCentre) / pixelsPerUnit), 3);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Back")));
    gapAt((40 - gapAtCentre) / pixelsPerUnit);
    EXPECT_THAT(stage.Seen(), ElementsAre(Key("Back"), Key("Front")));
}

}  // namespace
}  // namespace Velmora
