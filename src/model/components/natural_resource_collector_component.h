// The mining and carrying side of the player and of every miner.
#pragma once

#include "base/fields.h"
#include "ecs/component.h"
#include "ecs/component_group.h"
#include "engine/scene/scene_object.h"

namespace Velmora {

class AnimationEventListener;
class BenderAB;
class ColliderTriggerListener;
class VFXHitDebrisPlayer;
struct AReleasePoint;
struct DropItemComponent;
struct NaturalResourceComponent;

struct NaturalResourceCollectorComponent : IComponent {
    static constexpr int startingCapacity = 10;

    Ref<SceneObject> stockingPoint;
    Ref<BenderAB> bender;
    Ref<ColliderTriggerListener> listener;
    Ref<AnimationEventListener> animationListener;
    Ref<SceneObject> normalPickaxeModel;
    Ref<Transform> otherPickaxePos;
    Ref<VFXHitDebrisPlayer> hitDebrisPlayer;
    float initialCollectSpeed = 1;
    int initialCollectEfficiency = 1;
    bool canGetFromStorage = true;        ///< may send its followers to stones
    Vec3 dropItemBaseScaleDefault{0.8f};  ///< of each drop in the stack
    int specialEfficiency = 0;            ///< a damage factor, so the player is authored with 1

    // Run-time state.
    std::string currentPickaxeID;
    bool isSpecialPickaxe = false;
    bool isSpecialPickaxeInfinity = false;
    float specialTimeMax = 0;
    std::vector<Ref<NaturalResourceComponent>> stockingResources;  ///< a follower is free to mine while this is empty
    Ref<AReleasePoint> releasePoint;
    std::vector<Ref<DropItemComponent>> dropItems;  ///< the carried stack, bottom first
    Ref<NaturalResourceComponent> naturalResource;
    bool isCollecting = false;
    bool isRelease = false;
    bool isInfinity = false;
    bool isInRangeResourceCollider = false;
    int currentItemCapacity = startingCapacity;
    int upgradeItemCapacity = 0;
    float currentCollectSpeed = 1;
    float upgradeCollectSpeed = 0;
    int currentCollectEfficiency = 1;
    int upgradeCollectEfficiency = 0;

    void Describe(Fields& fields) override {
        fields("stockingPoint", stockingPoint)("bender", bender)("listener", listener);
        fields("animationListener", animationListener)("normalPickaxeModel", normalPickaxeModel);
        fields("otherPickaxePos", otherPickaxePos)("hitDebrisPlayer", hitDebrisPlayer);
        fields("initialCollectSpeed", initialCollectSpeed)("initialCollectEfficiency", initialCollectEfficiency);
        fields("canGetFromStorage", canGetFromStorage)("dropItemBaseScaleDefault", dropItemBaseScaleDefault);
        fields("specialEfficiency", specialEfficiency);
    }
};

struct NaturalResourceCollectorGroup : ComponentGroupOf<NaturalResourceCollectorComponent> {};

}  // namespace Velmora
