// One floor: its layout, coal quota, gifts, quests, look and music.
#pragma once

#include "base/fields.h"
#include "engine/assets/asset.h"

namespace Velmora {

class AudioClip;
class PostProcessProfile;
class Sprite;
struct FloorGiftThreshold;
struct FloorGrid;
struct FloorQuestImplementations;

struct FloorDefinition : Asset {
    std::string id;  ///< unique over all groups; keys the save record
    std::string displayName;
    Ref<FloorGrid> floorGrid;
    int coalNorma = 0;  ///< the coal that clears the floor
    Ref<FloorGiftThreshold> giftThreshold;
    Ref<PostProcessProfile> postProcessProfile;
    Ref<SceneObject> environmentVFX;
    Ref<Sprite> icon;
    Ref<Sprite> iconOutline;
    Ref<AudioClip> bgm;
    Ref<FloorQuestImplementations> floorQuestImplementations;
    Ref<FloorQuestImplementations> nextLevelFloorQuestImplementations;

    /// The chain played above level 1: the first chain again when the floor has no other.
    Ref<FloorQuestImplementations> NextLevelFloorQuestImplementations() const {
        return nextLevelFloorQuestImplementations ? nextLevelFloorQuestImplementations : floorQuestImplementations;
    }
    void Describe(Fields& fields) override {
        fields("id", id)("displayName", displayName)("floorGrid", floorGrid)("coalNorma", coalNorma);
        fields("giftThreshold", giftThreshold)("postProcessProfile", postProcessProfile);
        fields("environmentVFX", environmentVFX)("icon", icon)("iconOutline", iconOutline)("bgm", bgm);
        fields("floorQuestImplementations", floorQuestImplementations);
        fields("nextLevelFloorQuestImplementations", nextLevelFloorQuestImplementations);
    }
};

}  // namespace Velmora
