/*
 * Boots a small game from JSON content and checks how a scene presenter gets its fields, starts
 * and is replaced. The fixture loads LobbyScene, initializes GameEntry and runs frames until it is
 * ready. Diary is a utility that outlives the scene; it and Lobby write to the same text, so that
 * text gives the order of set-up, events and disposal across a scene change.
 */
#include "core/presenter_controller.h"

#include <gtest/gtest.h>

#include "app/registered_types.h"
#include "base/fields.h"
#include "core/game_entry.h"
#include "engine/platform/background_work.h"
#include "model/master_data.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

struct Prices : AMasterData {};

struct Diary : IUtilityPresenter {
    Task<> SetupAsync(Ref<CoreSettingsInstance> settings) override {
        settings->presenterEvents.onInitializedPresenter.Add(this, [this](auto) { text += "initialized "; });
        settings->presenterEvents.onDisposedPresenter.Add(this, [this] { text += "disposed "; });
        // Waiting a frame makes the set-up span frames, so whoever runs it has to await it before
        // going on.
        co_await NextFrame();
    }
    std::string text;
};
// Derives from Diary but is not listed in the content, so a field of this type must stay null.
struct SecretDiary : Diary {};

struct TickCounter : AScenePresenterUpdater {
    void Tick() override { ++ticks; }
    int ticks = 0;
};

struct Lobby : AScenePresenterWithUpdater<IPresenterModel, TickCounter> {
    void DescribeInjected(Fields& fields) override {
        // The base class describes its own fields here; without this call saveData, checked below,
        // would not be offered for filling.
        AScenePresenter::DescribeInjected(fields);
        fields("diary", diary)("secretDiary", secretDiary)("anyUtility", anyUtility)("prices", prices);
    }
    void SetupUpdater(Ref<TickCounter> updater) override { counter = updater; }
    Task<> SetupAsync() override {
        diary->text += "setup ";
        co_return;
    }
    // Writing the tick count shows whether the updater ran before loading was finished.
    void OnLoaded() override { diary->text += "loaded after " + std::to_string(counter->ticks) + " ticks "; }

    Ref<Diary> diary;
    Ref<SecretDiary> secretDiary;
    Ref<IUtilityPresenter> anyUtility;
    Ref<Prices> prices;
    Ref<TickCounter> counter;
};

constexpr const char* content = R"({
    "CoreSettings": {"type": "CoreSettings", "loadingCanvasTemplate": "@Loading", "productionSaveData": {},
                     "utilityPresenters": {"Diary": {}}, "defaultMasterDatas": [{"type": "Prices"}]},
    "Fade": {"type": "AnimationClip", "length": 0.2},
    "Loading": {"Canvas": {}, "Text": {}, "Animator": {"controller": {"states": {"FadeIn": {}, "FadeOut": {}}}},
                "BootLoadingCanvas": {"animator": ".", "debugProgressText": "Step",
                                      "fadeinAnimation": "Fade", "fadeoutAnimation": "Fade"},
                "children": {"Step": {"Text": {}}}},
    "LobbyScene": {"children": {"Presenter": {"Lobby": {}}}}})";

struct Presenters : testing::Test {
    Presenters() {
        Scenes::Load("LobbyScene");
        const Ref<GameEntry> entry = GameEntry::Initialize();
        // The frame limit turns a start-up that never finishes into a failing test and not an
        // endless loop.
        while (!entry->isInitialized && engine.engine->clocks.frameCount < 600) {
            // Letting background work finish before each frame keeps the number of frames needed
            // independent of thread speed.
            Engine::Get<BackgroundWork>().WaitUntilIdle();
            engine.RunFrames();
        }
        lobby = Scenes::FindFirst<Lobby>();
    }

    TestEngine engine{content, [](TypeRegistry& types) {
                          RegisterGameTypes(types);
                          types.Add<Prices, Diary, SecretDiary, Lobby>();
                      }};
    Ref<Lobby> lobby;
};

TEST_F(Presenters, FieldsAreFilledByTheirExactType) {
    EXPECT_TRUE(lobby->saveData && lobby->diary && lobby->prices && lobby->model);
    // The Diary in the settings fits neither field: a subclass is too narrow and the interface too
    // wide, though a Diary is an IUtilityPresenter.
    EXPECT_FALSE(lobby->secretDiary || lobby->anyUtility);
}

TEST_F(Presenters, AChangeStopsTheOldUpdaterAndDisposesBeforeTheNewSetUp) {
    const Ref<Diary> diary = lobby->diary;
    // Reads and empties the text in one go, so the check at the end sees what the scene change
    // added.
    EXPECT_EQ(std::exchange(diary->text, ""), "setup initialized loaded after 0 ticks ");
    engine.RunFrames(3);
    const int ticks = lobby->counter->ticks;
    EXPECT_GE(ticks, 3);

    lobby->onChangeScene({"LobbyScene"});
    // A second request during a change must have no effect; the text below holds one disposal and
    // one new set-up.
    lobby->onChangeScene({"LobbyScene"});
    engine.RunFrames(3);
    // The old updater still exists at this point but has already stopped ticking.
    EXPECT_EQ(lobby->counter->ticks, ticks);
    engine.RunSeconds(2);
    // The old presenter is gone although the new scene has the same name, while the same Diary
    // object goes on writing.
    EXPECT_FALSE(lobby);
    EXPECT_EQ(diary->text, "disposed setup initialized loaded after 0 ticks ");
}

}  // namespace
}  // namespace Velmora
