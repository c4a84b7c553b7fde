// A real engine without the game, on content written in the test. It fails the test on any error that is logged and
// not expected.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/type_registry.h"
#include "engine/assets/content.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "support/log_watch.h"
#include "support/temporary_folder.h"

namespace Velmora {

class TestEngine {
public:
    using RegisterTypes = void (*)(TypeRegistry&);

    /// `json` is the text of one content file.
    explicit TestEngine(const std::string& json = "{}", RegisterTypes registerTypes = nullptr);
    TestEngine(const std::vector<ContentFile>& files, RegisterTypes registerTypes);

    /// Instantiates a template.
    Ref<SceneObject> Spawn(std::string_view name);
    /// Frames of 1/60 s.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    LogWatch log;
    TemporaryFolder dataFolder;
    ManualClock clock;
    SeededRandom random{1};
    TypeRegistry types;
    Content content{types};
    std::unique_ptr<Engine> engine;
};

}  // namespace Velmora
