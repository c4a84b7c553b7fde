// The real game without a window, stepped a frame at a time and played through its touch input. The same seed, clock,
// data folder and actions give the same game. Screen points here are pixels from the top left, as in a screenshot.
// What cannot be done throws `DriveError`.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "drive/frame_stats.h"
#include "drive/panel_watch.h"
#include "engine/assets/content.h"
#include "engine/host.h"
#include "engine/widgets/widgets.h"
#include "save/save_data.h"
#include "systems/framework/master_system.h"

namespace Velmora {

class Application;
class GameMain;
class OffscreenSurface;
class WavSpeaker;

struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriveOptions {
    std::string dataFolder;
    /// The game's own when empty.
    std::string contentFolder;
    std::vector<ContentFile> overrides;
    std::string scene = "GameScene";
    Vec2Int size{540, 960};
    uint32_t seed = 1;
    DateTime clock = ManualClock{}.now;
    /// Draws every frame, and not only for screenshots.
    bool render = false;
    /// The autoplayer tells each errand on standard error.
    bool trace = false;
    /// Counts `playerHiddenFrames`, which takes a look at the screen after every frame: only where they can be asked.
    bool countsHiddenFrames = false;
    /// Keeps `simThreadMs`: reading a thread's processor time is a call into the system, two a frame.
    bool timesProcessor = false;
    /// The machine's own when null.
    FileSystem* files = nullptr;
    /// Hears the game, in step with its frames, when not null.
    WavSpeaker* recorder = nullptr;
};

class DrivenGame : public Object {
public:
    static constexpr float frameSeconds = 1.0f / 60;

    /// Nothing runs until `Boot`.
    explicit DrivenGame(DriveOptions options);
    ~DrivenGame() override;

    /// Starts the application on the data folder. Throws `ContentError`.
    void Boot();
    /// As closing the window does. `Boot` may follow.
    void Quit();
    Application& App() const;

    // Time.
    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);
    /// The game scene has loaded, no loading screen is up and no floor change is under way.
    bool IsReady() const;
    void WaitUntilReady();
    void MoveClock(double seconds);
    /// The length of all frames so far, over every boot.
    double SecondsRun() const;

    // One finger, and the keyboard. Each runs one frame; a tap and a press run two.
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Cancel();
    void Tap(Vec2 point);
    /// Taps the visible button that has this text or object name: the topmost, then the leftmost.
    void Press(const std::string& label);
    /// Steers the player to within 0.5 of a world point and lifts the finger. See `Walker` for finer control.
    void Walk(Vec3 goal);
    void Type(const std::string& text);
    void Key(const std::string& name);
    void SetFocus(bool hasFocus);
    void SetNetwork(bool isReachable);

    // The screen.
    /// What is not covered, with rectangles and tap points from the top left. World texts behind the interface may be
    /// kept, still marked as covered, since they show through wherever it is not opaque.
    VisibleWidgets OnScreen(bool keepsWorldTexts = false) const;
    void Screenshot(const std::string& path);

    // The game's state. These throw while there is no game scene.
    GameMain& Main() const;
    MasterSystem& Systems() const;
    GameEvent& Hub() const { return Systems().gameEvent; }
    EntityManager& Entities() const { return Systems().entityManager; }
    GameStat& Stat() const { return Systems().gameStat; }
    SaveData& Store() const;
    Vec3 PlayerPosition() const;
    /// The entities in play that hold a record type, given by its name, in order of arrival.
    std::vector<Ref<Entity>> Find(const std::string& recordName) const;

    DriveOptions options;
    ManualClock clock;
    FrameStats stats;
    /// Logged since construction.
    int errorCount = 0;
    /// Runs after every frame, outside its timing, for whoever watches the game as it goes.
    std::function<void()> afterFrame;

private:
    void RunFrame();
    void Draw();
    Ref<GameMain> FindMain() const;
    /// Between the engine's screen points and this class's, either way.
    Vec2 Flip(Vec2 point) const { return {point.x, static_cast<float>(options.size.y) - point.y}; }

    SeededRandom random;
    PanelWatch panels;
    int64_t framesRun = 0;
    std::unique_ptr<OffscreenSurface> surface;
    std::unique_ptr<Application> application;
};

}  // namespace Velmora
