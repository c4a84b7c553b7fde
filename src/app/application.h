// The game as a library. The window program, the script driver and the tests each hand it a `Host` and the content,
// feed it input and run its frames. One exists at a time.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/content.h"
#include "engine/host.h"

namespace Velmora {

class Engine;
class GameEntry;

/// Its message has one line for each mistake, with the file and the place.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Application {
public:
    /// Where the content lies relative to the running program, in a build folder and when installed.
    static std::string DefaultContentFolder();
    /// Loads the content without running it. Throws `ContentError`.
    static void CheckContent(const std::vector<ContentFile>& files);
    /// Loads the content as the game does, and gives one line for each mistake.
    static std::vector<std::string> LoadContent(Content& content, const std::vector<ContentFile>& files,
                                                const std::vector<ContentFile>& overrides);

    /// Loads the content and makes the engine. Throws `ContentError`.
    Application(Host host, const std::vector<ContentFile>& files, const std::vector<ContentFile>& overrides = {});
    /// Quits, if that has not happened.
    ~Application();

    /// Makes every mesh from its recipe now, side by side, rather than each as the world first shows it. Worth it
    /// only where something else waits meanwhile, as the window opens beside the content. Before `Start`.
    void MakeAllMeshes() const;
    /// Null for a silent game. Loops that began before it are heard from then on; single sounds before it are not.
    void AttachSpeaker(Speaker* speaker);
    /// Loads the first scene and begins start-up. Before this the host may set the screen's size and attach a speaker.
    void Start(const std::string& sceneName = "GameScene");
    void RunFrame(float seconds);
    /// Delivers a loss of focus, which saves, and waits until the files are written.
    void Quit();

    /// The game scene has loaded, faded in and hands the player control, and no scene change is under way.
    bool IsInPlay() const;

    Engine& GetEngine() const { return *engine; }
    /// Null before `Start`.
    Ref<GameEntry> Entry() const { return entry; }

private:
    TypeRegistry types;
    Content content{types};
    std::unique_ptr<Engine> engine;
    Ref<GameEntry> entry;
    bool hasQuit = false;
};

}  // namespace Velmora
