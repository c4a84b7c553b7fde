// What the game itself has none of: conversions of sheets, status viewers, and commands for one presenter.
#include "app/application.h"
#include "app/registered_types.h"
#include "base/log.h"
#include "debug/debug_command.h"
#include "debug/mode/debug_system.h"
#include "debug/panels/game_status_ui.h"
#include "debug/remote/master_data_remote_loader.h"
#include "debug/remote/remote_load_method.h"
#include "debug/tools/tool_scene_presenter.h"
#include "engine/platform/background_work.h"
#include "services/web/spread_sheet_utility.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

using testing::HasSubstr;

// The default of 1 is what the base data holds. The conversion adds the sheet's number to it.
struct Prices final : AMasterData {
    int price = 1;
};
// Has no conversion, so it must come through a remote load unchanged.
struct Names final : AMasterData {};

// Returns null when there are no rows, while at() and stoi throw for a missing or non-numeric
// first cell. The sum goes into a new object and leaves the base as it was, which matters when a
// load fails.
struct LoadPrices final : ARemoteLoadMethodOf<Prices> {
    std::shared_ptr<Prices> CreateRemoteData(Ref<Prices> base, const std::optional<CSVRows>& rows) override {
        if (!rows) return nullptr;
        auto prices = std::make_shared<Prices>();
        prices->price = base->price + std::stoi(rows->at(0).at(0));
        return prices;
    }
};

// Both the viewer and the command below name this type as their target, so they appear while such
// a presenter is the current one.
struct DivePresenter final : ToolScenePresenter {
    Signal<void(int)> onDepth;
};

// Hands over the presenter's own signal, so each value sent through onDepth reaches the row's
// text.
struct DepthViewer final : AGameStatusViewerOf<DivePresenter, int> {
    std::string viewName() const override { return "Depth"; }
    Signal<void(int)>& GetObservable(Ref<Text>, DivePresenter& presenter) override { return presenter.onDepth; }
};

struct Dive final : IDebugCommand_Action {
    TypeId targetPresenterType() const override { return TypeOf<DivePresenter>(); }
    std::string commandName() const override { return "Dive"; }
    void Invoke(Ref<AScenePresenter>, Ref<SaveData>) override {}
};

// The content folder needs the game's own types, so these are registered first and the test's
// types are added to them. Content and settings can then name a type such as "LoadPrices" by text.
// The settings are declared after the engine and so are destroyed before it.
struct DebugExtensions : testing::Test {
    TestEngine test{ReadContentFolder(Application::DefaultContentFolder()), [](TypeRegistry& types) {
                        RegisterGameTypes(types);
                        types.Add<Prices, Names, LoadPrices, DivePresenter, DepthViewer, Dive>();
                    }};
    CoreSettingsInstance settings;
};

TEST_F(DebugExtensions, SheetsReplaceMasterDataOrFailClearly) {
    Prices prices;
    Names names;
    RemoteLoadSettings remote;
    // The first entry names a method that does not exist. It must not stop the entry after it, as
    // the successful load below shows.
    remote.loadDataDefinitions = {{"unused", "NoSuchMethod"}, {"prices", "LoadPrices"}};
    MasterDataRemoteLoader loader;
    loader.remoteLoadSettings = &remote;
    const auto base = std::make_shared<DefaultMasterDataContainer>(std::vector<Ref<AMasterData>>{&names, &prices});
    settings.masterDataContainer = base;
    // Loads once from a fresh server and rethrows a failure to the caller. In each round the
    // background work is finished first, and then a frame lets the task go on. The limit of 100
    // frames keeps a stuck task from hanging the test.
    const auto load = [&](const char* body, int status) {
        const LoopbackServer server(body, status);
        Assets::Find<SpreadSheetSettings>("SpreadSheetSettings")->baseAddress = server.Address();
        const Task<> setup = loader.SetupAsync(&settings);
        for (int frame = 0; frame < 100 && !setup.IsDone(); ++frame) {
            Engine::Get<BackgroundWork>().WaitUntilIdle();
            test.RunFrames();
        }
        // Taken before Result(), which may throw and would then skip this line.
        test.log.TakeErrors();
        setup.Result();
    };

    EXPECT_THAT([&] { load("", 500); }, testing::ThrowsMessage<TracedError>(HasSubstr("the download failed")));
    EXPECT_THAT([&] { load("<html>", 200); }, testing::ThrowsMessage<TracedError>(HasSubstr("the sheet \"prices\"")));
    // A failed load leaves the very same container in place, not just an equal one.
    EXPECT_EQ(settings.masterDataContainer, base);

    load("41\n", 200);
    // The base price of 1 plus the sheet's 41.
    EXPECT_EQ(settings.masterDataContainer->GetData<Prices>()->price, 42);
    // Replaced data comes first and the rest follows, whereas the base listed Names before Prices.
    EXPECT_EQ(settings.masterDataContainer->allImplementedMasterTypes(),
              (std::vector{TypeOf<Prices>(), TypeOf<Names>()}));

    Assets::Find<SpreadSheetSettings>("SpreadSheetSettings")->baseAddress = "file:///tmp";
    // An address that names a file is refused with an error instead of being opened.
    EXPECT_THROW(remote.OpenSpreadSheet(), TracedError);
}

TEST_F(DebugExtensions, RowsAndCommandsFollowThePresenter) {
    DebugSystem debug;
    debug.debugSetting = Assets::Find<DebugSettings>("DebugSettings");
    debug.SetupAsync(&settings).Result();
    debug.ToggleDebugMenuActivate();

    const Ref<DivePresenter> dive = SceneObject::Create("Presenter")->Add<DivePresenter>();
    // Announces the presenter by hand, which makes the debug system build its rows and buttons.
    settings.presenterEvents.onInitializedPresenter(dive);
    dive->onDepth(12);
    const auto rows = Scenes::FindAll<GameStatusElementRoot>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->titleText->text + rows[0]->valueText->text, "Depth12");
    EXPECT_TRUE(Scenes::FindObject("Dive"));

    // DivePresenter derives from this type, but a plain ToolScenePresenter is no DivePresenter, so
    // the row and the Dive button must go. GetCoin is not tied to that presenter and stays.
    settings.presenterEvents.onInitializedPresenter(SceneObject::Create("Other")->Add<ToolScenePresenter>());
    EXPECT_FALSE(Scenes::FindFirst<GameStatusElementRoot>());
    EXPECT_FALSE(Scenes::FindObject("Dive"));
    EXPECT_TRUE(Scenes::FindObject("GetCoin"));
}

}  // namespace
}  // namespace Velmora
