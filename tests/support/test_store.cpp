/*
 * Runs a save store against files in memory and turns its background work into plain calls that
 * return when it is done. A restart replaces the engine only: `store`, `failures` and the files
 * carry over.
 */
#include "support/test_store.h"

#include <gtest/gtest.h>

#include "engine/platform/background_work.h"

namespace Velmora {

TestStore::TestStore() {
    files.CreateFolder(data);
    store.onFailedSave.Add([this](const TracedError& failure) { failures.emplace_back(failure.what()); });
    Restart();
}

void TestStore::Put(const std::string& folder, const FileTree& tree) {
    for (const auto& [path, bytes] : tree) files.Put(folder + path, bytes);
}

void TestStore::Restart() {
    // The old engine must be gone first; assigning alone would build the new one while the old
    // still lives.
    engine.reset();
    engine = std::make_unique<Engine>(Host{.clock = &clock, .random = &random, .files = &files, .dataFolder = data},
                                      content);
    Scenes::SetActive(Scenes::Create("Test"));
}

void TestStore::Load() {
    const Task<> loading = store.Load();
    Settle();
    ASSERT_TRUE(loading.IsDone());
    loading.Result();
}

void TestStore::Save() {
    store.Save();
    Settle();
}

void TestStore::Settle() {
    Engine::Get<BackgroundWork>().WaitUntilIdle();
    Engine::Get<BackgroundWork>().DeliverResults();
    // A frame of zero length lets the engine react without game time passing.
    engine->RunFrame(0);
}

}  // namespace Velmora
