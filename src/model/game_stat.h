// The state of a game scene that belongs to no one entity or save record. Systems read and write it directly. It is
// made anew with each scene and never saved.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/object.h"
#include "base/serializable_dictionary.h"
#include "model/declarations.h"

namespace Velmora {

struct GameStat {
    /// The running counters of missions and quests, in the order they started.
    std::vector<std::shared_ptr<MissionInstance>> missionInstances;
    /// The character standing in a craft area.
    Ref<SceneObject> stayCharacter;
    /// Whether the player may act.
    bool playable = true;
    /// Ore has been handed to the lift and not yet paid for.
    bool isExchanging = false;
    SerializableDictionary<Ref<DropItemAttribute>, int> havingDropItem;
    /// Drop items handed in during this scene, by id.
    SerializableDictionary<std::string, int> sellDropItemCount;
    Ref<FieldItem_Vehicle> ridingVehicle;
    Ref<TutorialArrow> tutorialArrow;
    Ref<SceneObject> tutorialArrowTargetObject;
    /// The menu that is open, if any.
    Ref<SceneObject> currentOpenUI;
    /// By upgrade id. Empty until the upgrade system has been set up.
    SeriarizableDictionary<std::string, std::shared_ptr<UpgradeStatus>> upgradeInfos;

    /// Null when there is no upgrade of that id.
    std::shared_ptr<UpgradeStatus> FindUpgrade(const std::string& id) const;
    void Describe(Fields& fields);
};

}  // namespace Velmora
