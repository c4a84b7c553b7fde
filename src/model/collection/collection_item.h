// A treasure of the collection book. Further copies raise its level, and its buff grows with the level. The level and
// the copies live on the shared asset and are loaded from the save with each scene.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct CollectionBuff;

struct CollectionItem : Asset {
    std::string id;
    std::string displayName;
    std::string desc;
    Ref<Sprite> icon;
    Ref<CollectionBuff> buff;
    int currentLevel = 1;
    /// Copies not yet spent on a level.
    int currentCount = 0;

    /// The copies that the next level costs.
    int MaxCount() const;
    bool CanUpgrade() const { return currentCount >= MaxCount(); }
    void IncrementCount();
    /// Spends the copies without asking `CanUpgrade`.
    void IncrementLevel();
    void Load(int level, int count);
    void ResetRuntime() { Load(1, 0); }

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

/// What chests draw from, and what saved ids are looked up in.
struct CollectionDatabase : Asset {
    std::vector<Ref<CollectionItem>> items;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;
};

}  // namespace Velmora
