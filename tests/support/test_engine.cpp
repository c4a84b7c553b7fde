/*
 * Builds an engine on a hand-driven clock, seeded random numbers and a temporary data folder, then
 * steps it frame by frame.
 */
#include "support/test_engine.h"

#include <gtest/gtest.h>

#include "engine/platform/file_system.h"

namespace Velmora {

TestEngine::TestEngine(const std::string& json, RegisterTypes registerTypes)
    : TestEngine(std::vector<ContentFile>{{"test.json", json}}, registerTypes) {}

TestEngine::TestEngine(const std::vector<ContentFile>& files, RegisterTypes registerTypes) {
    // Types are registered before the content is loaded. Each mistake found in the content fails
    // the test, but the engine is still built.
    RegisterEngineTypes(types);
    if (registerTypes) registerTypes(types);
    for (const std::string& mistake : content.Load(files)) ADD_FAILURE() << mistake;
    engine = std::make_unique<Engine>(
        Host{.clock = &clock, .random = &random, .files = &NativeFileSystem(), .dataFolder = dataFolder.path}, content);
    Scenes::SetActive(Scenes::Create("Test"));
}

Ref<SceneObject> TestEngine::Spawn(std::string_view name) { return Instantiate(content.FindTemplate(name)); }

void TestEngine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock moves by the same 1/60 s as the frame, so dates and frame time stay in step.
        clock.now = clock.now.AddSeconds(1.0 / 60);
        engine->RunFrame(1.0f / 60);
    }
}

void TestEngine::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * 60)); }

}  // namespace Velmora
