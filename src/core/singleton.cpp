/*
 * Creates the persistent boot object on the first call only, but waits a frame and looks up the
 * tuning asset on each call, so any scene can await it.
 */
#include "core/singleton.h"

#include "ecs/ecs_definition.h"
#include "engine/engine.h"
#include "engine/time.h"
#include "model/resources_data.h"

namespace Velmora {

Task<> Singleton::InitAsync() {
    if (!instance) {
        Time::SetTargetFrameRate(60);
        instance = SceneObject::Create("Singleton")->Add<Singleton>();
        MakePersistent(instance->GetSceneObject());
        ECSDefinition::Init(Engine::Current().Types());
    }
    co_await instance->PreloadAsync();
}

Task<> Singleton::PreloadAsync() {
    co_await NextFrame();
    resourceData = Assets::Find<ResourcesData>(ResourceDataPath);
}

}  // namespace Velmora
