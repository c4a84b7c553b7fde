/*
 * Exercises the helpers around the scene: searching and clearing children, moving along one axis,
 * laying out a grid, throwing, random draws, animator and mixer parameters, graph copies and text
 * files. Most tests need a TestEngine, which provides scene objects, the error log and a data
 * folder. Expected positions follow from the numbers in the JSON above them.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_mixer.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/file_system.h"
#include "model/utility/animator_parameter.h"
#include "model/utility/audio_utility.h"
#include "model/utility/component_utility.h"
#include "model/utility/custom_graph.h"
#include "model/utility/physics_utility.h"
#include "model/utility/positions_arranger.h"
#include "model/utility/random_choice.h"
#include "model/utility/random_vectors.h"
#include "model/utility/text_files.h"
#include "model/utility/transform_utility.h"
#include "model/utility/utility_types.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::ElementsAre;

TEST(ComponentUtility, SearchesChildrenBeforeTheirSubtreesAndListsEachRelativeOnce) {
    TestEngine game(R"({"Root": {"BoxCollider": {}, "children": {
        "A": {"BoxCollider": {}, "children": {"B": {"BoxCollider": {}, "children": {"Deep": {}}}}},
        "B": {"active": false, "children": {"Deep": {}}}}}})");
    const Ref<SceneObject> root = game.Spawn("Root");
    // The direct child wins although it is inactive and A, listed earlier, contains a B of its
    // own. For "Deep" no direct child matches, so the subtrees are searched in order and A's comes
    // first.
    EXPECT_EQ(ComponentUtility::FindDescendant(root, "B"), root->Find("B"));
    EXPECT_EQ(ComponentUtility::FindDescendant(root, "Deep"), root->Find("A/B/Deep"));

    const auto boxOf = [&](const char* path) { return root->Find(path)->Get<BoxCollider>(); };
    // The order is the object itself, then its parents, then its descendants, with its own
    // collider listed once.
    EXPECT_THAT(ComponentUtility::GetComponentsInFamily<BoxCollider>(root->Find("A")),
                ElementsAre(boxOf("A"), root->Get<BoxCollider>(), boxOf("A/B")));

    ComponentUtility::DestroyChildren(root);
    // Destruction waits for the end of the frame. Until then A still counts, while B is left out
    // as inactive.
    EXPECT_EQ(ComponentUtility::GetActiveChildrenCount(root), 1);
    game.RunFrames();
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST(TransformUtility, ChangesOneAxisInTheSpaceThatItNames) {
    TestEngine game(
        R"({"Root": {"position": [10, 10, 0], "children": {"Box": {"scale": 2, "BoxCollider": {"size": [4, 2, 1]}}}}})");
    const Ref<SceneObject> box = game.Spawn("Root")->Child(0);
    TransformUtility::SetPosX(box, 3);
    TransformUtility::IncrementLocalPosY(box, 1);
    // World x 3 is local 3 - 10 = -7, whereas the step in y is taken in local space.
    EXPECT_EQ(box->LocalPosition(), Vec3(-7, 1, 0));
    // Scaled by 2, the box is 8 by 4 around (3, 11), so its corner lies at (3 + 4, 11 - 2).
    EXPECT_EQ(BoxCollider2DUtility::GetBottomRightPos(box->Get<BoxCollider>()), Vec2(7, 9));
    TransformUtility::Look2D(box, {3, 20});
    // The target is straight above, and it is the object's right axis that turns towards it.
    EXPECT_NEAR(box->Right().y, 1, 1e-5f);
}

TEST(PositionsArranger, FillsRowByRowAroundThePivot) {
    TestEngine game(
        R"({"Grid": {"PositionsArranger": {"col": 3, "row": 2, "space": 2, "pivot": 0.5}, "children": {"Old": {}}}})",
        RegisterUtilityTypes);
    const Ref<SceneObject> grid = game.Spawn("Grid");
    grid->Get<PositionsArranger>()->InstantiateTargetTemplates();
    EXPECT_EQ(grid->ChildCount(), 6);
    // Names count from 1. The pivot shifts the grid by 3 x 2 x 0.5 = 3 in x and 2 x 2 x 0.5 = 2 in
    // z, so a row stands at x = -3, -1, 1 and "4" opens the second row.
    EXPECT_EQ(grid->Find("3")->LocalPosition(), Vec3(1, 0, -2));
    EXPECT_EQ(grid->Find("4")->LocalPosition(), Vec3(-3, 0, 0));
}

TEST(BallisticSim, TheThrowLandsWhereItSays) {
    const Vec3 from{1, 0, 0};
    // The last argument of the call limits the horizontal reach to 10, so the far target is cut
    // from x = 51 to 1 + 10 = 11 at its own height. A target with no horizontal distance gives no
    // throw and lands at the start.
    const std::tuple<Vec3, float, Vec3> cases[] = {
        {{1, 2, 6}, 45, {1, 2, 6}},
        {{4, 3, 0}, 10, {4, 3, 0}},      // too flat, so it is raised
        {{51, -1, 0}, 45, {11, -1, 0}},  // too far
        {{1, 5, 0}, 45, from},           // straight up
    };
    for (auto [target, angle, landing] : cases) {
        const auto [velocity, time, impact] = PhysicsUtility::BallisticSim(from, target, angle, 10);
        EXPECT_LT(Distance(impact, landing), 1e-3f);
        // Recomputes the flight from velocity, time and gravity, so the reported impact is not
        // simply believed.
        EXPECT_LT(Distance(from + velocity * time + Physics::gravity * time * time / 2.0f, landing), 1e-3f);
    }
}

TEST(RandomChoice, DrawsEachPositionOnceAndStopsAtTheEnd) {
    TestEngine game;
    EXPECT_THAT(ListExtensions::GetRandom(std::vector{1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(game.log.TakeErrors(), ElementsAre(testing::HasSubstr("n is bigger than collection count")));
    EXPECT_FALSE(ListUtility::GetRandomElement(std::vector<Ref<Object>>{}));
    for (int run = 0; run < 100; ++run) {
        const Vec3 scatter = CalculateSupportDatas::GetRandomizeVectorXZ();
        EXPECT_EQ(scatter.y, 0);
        EXPECT_LE(glm::max(std::abs(scatter.x), std::abs(scatter.z)), 1);
    }

    std::map<std::vector<int>, int> orders;
    for (int run = 0; run < 6000; ++run) {
        std::vector list{1, 2, 3};
        ListUtility::Shuffle(list);
        ++orders[list];
    }
    EXPECT_EQ(orders.size(), 6u);
    // A fair shuffle gives each order about 1000 times with a spread near 29. Swapping each place
    // with any other place at random would give about 889 or 1111, outside the tolerance.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 1000, 100);
}

TEST(AnimatorParameter, AnswersOnlyItsSetterAndDrawsAnewEachTime) {
    TestEngine game;
    const Ref<Animator> animator = SceneObject::Create("Doll")->Add<Animator>();
    AnimatorParameterRandom pose("Pose", std::vector{2, 7});
    pose.setterName = "Idle";
    EXPECT_FALSE(pose.TrySetParam(animator, "Walk"));
    EXPECT_EQ(animator->GetInteger("Pose"), 0);

    std::set<int> seen;
    for (int run = 0; run < 20; ++run)
        if (pose.TrySetParam(animator, "Idle")) seen.insert(animator->GetInteger("Pose"));
    // Both values appear within 20 draws except about twice in a million runs.
    EXPECT_THAT(seen, ElementsAre(2, 7));
}

TEST(AudioUtility, SilenceHasAFloorAndReadsBack) {
    AudioMixer mixer;
    mixer.parameters.emplace_back("Volume", 0);
    AudioUtility::SetFloatLog(&mixer, "Volume", 0, 20);
    // Silence is raised to 0.001 before the natural logarithm, which has no value at 0: 20 x
    // ln(0.001) = -138.155. Reading back therefore gives 0.001, and an unknown parameter gives 0.
    EXPECT_NEAR(*mixer.GetFloat("Volume"), -138.155f, 1e-3f);
    EXPECT_NEAR(AudioUtility::GetFloatExp(&mixer, "Volume", 20), 0.001f, 1e-6f);
    EXPECT_EQ(AudioUtility::GetFloatExp(&mixer, "Pitch", 20), 0);
}

TEST(CustomGraph, ACopySharesNoNode) {
    CustomGraph<AGraphData> asset;
    asset.graph.nodes = {std::make_shared<EntryNodeData>(), std::make_shared<ExitNodeData>()};
    asset.graph.nodes[1]->edges = {{4}};
    const AGraphData copy = asset.CopyGraph();
    // Clearing the original after the copy shows that the nodes were duplicated, and the cast
    // shows that they kept their derived class.
    asset.graph.nodes[1]->edges.clear();
    EXPECT_TRUE(dynamic_cast<ExitNodeData*>(copy.nodes.at(1).Get()));
    EXPECT_EQ(copy.nodes[1]->edges.at(0).nextID, 4);
}

TEST(TextFiles, AsciiTablesAppendAndUtf8TablesReplace) {
    TestEngine game;
    const std::string name = game.engine->GetHost().dataFolder + "/table";
    CSVWriter::SaveCSV({{"a", "∞"}}, name, true);
    CSVWriter::SaveCSV({{"b"}}, name + ".csv", false);
    // The extension is added when absent, so both calls reach the same file. The second one
    // appends, and a character outside ASCII becomes a question mark.
    EXPECT_EQ(NativeFileSystem().Read(name + ".csv"), "a,?\nb\n");
    CSVWriter::SaveCSVUTF8({{"∞"}}, name, true);
    // The UTF-8 writer replaces the content and begins with a byte order mark.
    EXPECT_EQ(NativeFileSystem().Read(name + ".csv"), "\uFEFF∞\n");
    EXPECT_THROW(CSVWriter::SaveCSV({{"a"}}, name + "/missing/folder", true), FileError);

    std::string text = "stale";
    EXPECT_FALSE(SaveToFile::TryLoad(text));
    // A failed load empties the text, so nothing stale is left for the caller.
    EXPECT_EQ(text, "");
    SaveToFile::Save("kept");
    EXPECT_TRUE(SaveToFile::TryLoad(text));
    EXPECT_EQ(text, "kept");
}

}  // namespace
}  // namespace Velmora
