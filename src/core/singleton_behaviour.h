// A behaviour of which the run has one, made or adopted on first use and kept across scene loads.
#pragma once

#include "engine/scene/scenes.h"

namespace Velmora {

template <class T>
class SingletonBehaviour : public Behaviour {
public:
    static Ref<T> Instance() {
        if (instance) return instance;
        if (const Ref<T> placed = Scenes::FindFirst<T>())
            CreateInstance(placed);
        else
            CreateInstance();
        return instance;
    }
    static void SetInstance(Ref<T> given) { instance = given; }

    /// Makes a new one even when one exists.
    static void Init() { CreateInstance(); }
    static void CreateInstance() {
        CreateInstance(SceneObject::Create(std::string(TypeOf<T>()->name))->template Add<T>());
    }
    static void CreateInstance(Ref<T> adopted) {
        MakePersistent(adopted->GetSceneObject());
        instance = adopted;
    }

private:
    /// Turns null with its object, so nothing is carried into another run.
    static inline Ref<T> instance;
};

}  // namespace Velmora
