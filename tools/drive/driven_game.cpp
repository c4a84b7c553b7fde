/*
 * Runs the application without a window, one fixed frame at a time, and turns a driver's actions
 * into input. Every frame goes through `RunFrame`, which steps the clock, the application, the
 * recorder and the watches in one fixed order, so that equal actions give an equal game. `Boot`
 * has to come first, since `App`, through which frames and state are reached, throws while there
 * is no application. Callers measure points from the top of the screen and the engine from the
 * bottom; `Flip` stands at each crossing.
 */
#include "drive/driven_game.h"

#include <iostream>

#include "app/application.h"
#include "app/game_main.h"
#include "core/game_entry.h"
#include "core/presenter_controller.h"
#include "drive/player_sight.h"
#include "drive/walker.h"
#include "drive/wav_speaker.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/platform/background_work.h"
#include "engine/platform/file_system.h"
#include "engine/platform/key_names.h"
#include "engine/platform/surface.h"
#include "engine/widgets/widget_state.h"
#include "engine/widgets/widgets.h"
#include "model/components/player_input_component.h"

namespace Velmora {
namespace {

constexpr int finger = 0;
// Has to agree with `frameSeconds` in the header, or the clock and the step handed to the
// application would drift apart.
constexpr int framesPerSecond = 60;
constexpr float loadingLimit = 60;
constexpr float walkAim = 0.2f, walkTolerance = 0.5f;

// The object name must match exactly, while shown text is compared with its line breaks as spaces:
// "Play" above "now" answers to "Play now".
bool HasLabel(const VisibleButton& button, const std::string& label) {
    const auto matches = [&](std::string text) {
        std::ranges::replace(text, '\n', ' ');
        return text == label;
    };
    return button.name == label || matches(button.text) || std::ranges::any_of(button.labels, matches);
}

}  // namespace

DrivenGame::DrivenGame(DriveOptions given) : options(std::move(given)), random(options.seed) {
    clock.now = options.clock;
    Log::OnEntry().Add(this, [this](const LogEntry& entry) { errorCount += entry.IsError(); });
}

// Defined here because the header only declares `Application` and `OffscreenSurface`, and their
// owning pointers need the whole types. The application, declared last, is destroyed first, while
// the clock and random source it was given still exist.
DrivenGame::~DrivenGame() = default;

void DrivenGame::Boot() {
    Quit();
    FileSystem& files = options.files ? *options.files : NativeFileSystem();
    files.CreateFolder(options.dataFolder);
    const std::string folder =
        options.contentFolder.empty() ? Application::DefaultContentFolder() : options.contentFolder;
    // The host gets pointers to members, so the clock and the random sequence carry on from one
    // boot to the next rather than starting over.
    application = std::make_unique<Application>(Host{&clock, &random, &files, options.dataFolder, options.recorder},
                                                ReadContentFolder(folder), options.overrides);
    // The count of hidden frames asks after every frame what the interface covers.
    Widgets::KeepSolidOnScreen(options.countsHiddenFrames);
    Screen::SetSize(options.size);
    application->Start(options.scene);
}

void DrivenGame::Quit() { application.reset(); }

Application& DrivenGame::App() const {
    if (!application) throw DriveError("the game is not running");
    return *application;
}

void DrivenGame::RunFrame() {
    Application& running = App();
    // Background results are waited for before the frame, so that they arrive on the same frame in
    // each run, however fast the machine is.
    stats.TimeBackgroundWait([] { Engine::Get<BackgroundWork>().WaitUntilIdle(); });
    // A frame is no whole number of ticks, and sixty of them must make exactly a second.
    const auto ticksAfter = [](int64_t frames) { return frames * TimeSpan::ticksPerSecond / framesPerSecond; };
    // Takes the difference of two running totals, so rounding never piles up: at ten million ticks
    // a second the first three steps are 166,666, 166,667 and 166,667, together exactly a
    // twentieth of a second.
    clock.now = clock.now + TimeSpan{ticksAfter(framesRun + 1) - ticksAfter(framesRun)};
    // Counted before the frame runs, so that `SecondsRun` already gives the frame's end to
    // whatever asks during it or after.
    ++framesRun;
    stats.TimeFrame([&] { running.RunFrame(frameSeconds); }, options.timesProcessor);
    if (options.recorder) options.recorder->RenderUntil(static_cast<double>(framesRun) / framesPerSecond);
    if (options.countsHiddenFrames && IsPlayerOutOfSight(*this)) ++stats.playerHiddenFrames;
    for (const std::string& panel : panels.Look(SecondsRun())) {
        ++stats.interruptions;
        if (options.trace) std::cerr << fmt::format("[panels] {:.1f} s: {} opened unasked\n", SecondsRun(), panel);
    }
    if (options.render) Draw();
    if (afterFrame) afterFrame();
}

void DrivenGame::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
}

void DrivenGame::Wait(float seconds) { RunFrames(RoundToInt(double{seconds} * framesPerSecond)); }

bool DrivenGame::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: ten seconds allow
    // 600 frames and 601 tests, and a condition that already holds costs no frame.
    for (int framesLeft = RoundToInt(double{seconds} * framesPerSecond); !condition(); RunFrame())
        if (framesLeft-- <= 0) return false;
    return true;
}

bool DrivenGame::IsReady() const { return App().IsInPlay(); }

void DrivenGame::WaitUntilReady() {
    if (!RunUntil([this] { return IsReady(); }, loadingLimit))
        throw DriveError("the game scene did not finish loading");
}

// Shifts only the game's date and time. No frame runs, and `SecondsRun`, which counts frames,
// stays as it was.
void DrivenGame::MoveClock(double seconds) { clock.now = clock.now.AddSeconds(seconds); }

double DrivenGame::SecondsRun() const { return static_cast<double>(framesRun) / framesPerSecond; }

void DrivenGame::Down(Vec2 point) {
    InputFeed::TouchDown(finger, Flip(point));
    RunFrame();
}

void DrivenGame::Move(Vec2 point) {
    InputFeed::TouchMove(finger, Flip(point));
    RunFrame();
}

void DrivenGame::Up() {
    InputFeed::TouchUp(finger);
    RunFrame();
}

void DrivenGame::Cancel() {
    InputFeed::TouchCancel(finger);
    RunFrame();
}

void DrivenGame::Tap(Vec2 point) {
    panels.NoteTap(SecondsRun());
    Down(point);
    Up();
}

void DrivenGame::Press(const std::string& label) {
    // Covered buttons are kept here, unlike in `OnScreen`, so that a covered button and a missing
    // one give different errors.
    std::vector<VisibleButton> matches = Widgets::Visible().buttons;
    std::erase_if(matches, [&](const VisibleButton& button) { return !HasLabel(button, label); });
    if (matches.empty()) throw DriveError("no button \"" + label + "\" is visible");
    // False sorts before true, so a covered button wins only when every match is covered.
    // Rectangles are still the engine's, with y upwards, hence the negated top; rounding it lets
    // tops of 700.2 and 700.4 tie, and then the left one wins.
    const VisibleButton best = std::ranges::min(matches, {}, [](const VisibleButton& button) {
        return std::tuple{button.isCovered, -RoundToInt(button.rect.max.y), button.rect.min.x};
    });
    if (best.isCovered) throw DriveError("the button \"" + label + "\" is covered");
    Tap(Flip(best.tapPoint));
}

void DrivenGame::Walk(Vec3 goal) {
    const float left = Walker(*this).WalkTo(goal, walkAim);
    if (left <= walkTolerance) return;
    const char* cause = Stat().playable ? "the way is blocked" : "a pop-up or menu holds the player";
    throw DriveError(fmt::format("{}, {:.1f} from the goal", cause, left));
}

void DrivenGame::Type(const std::string& text) {
    InputFeed::Type(text);
    RunFrame();
}

void DrivenGame::Key(const std::string& name) {
    const std::optional<std::string> key = FindKeyName(name);
    if (!key) throw DriveError("there is no key \"" + name + "\"");
    InputFeed::KeyDown(*key);
    RunFrame();
    InputFeed::KeyUp(*key);
}

void DrivenGame::SetFocus(bool hasFocus) {
    if (!hasFocus) InputFeed::CancelAllTouches();
    App().GetEngine().SetFocus(hasFocus);
    Engine::Get<BackgroundWork>().WaitUntilIdle();
}

void DrivenGame::SetNetwork(bool isReachable) {
    InputFeed::SetReachability(isReachable ? NetworkReachability::LocalAreaNetwork : NetworkReachability::NotReachable);
}

VisibleWidgets DrivenGame::OnScreen(bool keepsWorldTexts) const {
    VisibleWidgets visible = Widgets::Visible();
    std::erase_if(visible.texts, [keepsWorldTexts](const VisibleText& text) {
        return text.isCovered && !(keepsWorldTexts && text.isInWorld);
    });
    std::erase_if(visible.buttons, [](const VisibleButton& button) { return button.isCovered; });
    // Turning y round swaps top and bottom, so the corners are paired anew to keep min below max:
    // at height 960, y from 100 to 200 becomes 760 to 860.
    const auto flip = [this](Rect rect) {
        return Rect{Flip({rect.min.x, rect.max.y}), Flip({rect.max.x, rect.min.y})};
    };
    const auto prepare = [&flip](auto& widgets) {
        for (auto& widget : widgets) {
            widget.rect = flip(widget.rect);
            widget.whole = flip(widget.whole);
        }
    };
    prepare(visible.texts);
    prepare(visible.buttons);
    for (VisibleText& text : visible.texts)
        if (!IsEmpty(text.sign)) text.sign = flip(text.sign);
    for (VisibleButton& button : visible.buttons) button.tapPoint = Flip(button.tapPoint);
    return visible;
}

void DrivenGame::Draw() {
    if (!surface) surface = std::make_unique<OffscreenSurface>();
    stats.TimeDrawing([this] { return surface->Draw(); });
}

void DrivenGame::Screenshot(const std::string& path) {
    Draw();
    surface->Capture().SavePng(path);
}

Ref<GameMain> DrivenGame::FindMain() const {
    const Ref<PresenterController> controller = App().Entry()->presenterController;
    return controller ? controller->currentPresenter.As<GameMain>() : nullptr;
}

GameMain& DrivenGame::Main() const {
    const Ref<GameMain> main = FindMain();
    if (!main || !main->GetMasterSystem()) throw DriveError("the game scene is not set up");
    return *main;
}

MasterSystem& DrivenGame::Systems() const { return *Main().GetMasterSystem(); }

SaveData& DrivenGame::Store() const { return *Main().saveData; }

Vec3 DrivenGame::PlayerPosition() const {
    const Ref<Entity> player = Entities().GetFirst<PlayerGroup>();
    if (!player) throw DriveError("the floor has no player");
    return player->transform->Position();
}

std::vector<Ref<Entity>> DrivenGame::Find(const std::string& recordName) const {
    const RegisteredType* type = App().GetEngine().Types().Find(recordName);
    // The name is resolved through a throwaway instance, whose dynamic type gives the component
    // id.
    const std::unique_ptr<Object> sample = type && type->make ? type->Make() : nullptr;
    const auto* record = dynamic_cast<const IComponent*>(sample.get());
    if (!record) throw DriveError("\"" + recordName + "\" is not a component record");
    const int id = ECSDefinition::GetComponentId(typeid(*record));
    const Ref<GameMain> main = FindMain();
    // An unknown record has thrown by now; a missing game scene just means that nothing is found.
    if (!main || !main->GetMasterSystem()) return {};
    std::vector<Ref<Entity>> found = Entities().GetAll();
    std::erase_if(found, [id](const Ref<Entity>& entity) { return !entity->HasComponent(id); });
    return found;
}

}  // namespace Velmora
