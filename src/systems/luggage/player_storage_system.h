// Keeps the player's stock of drop items, which craft areas draw from. Nothing in the game adds to it yet.
#pragma once

#include "systems/framework/game_system.h"

namespace Velmora {

class PlayerStorageSystem final : public AGameSystem {
public:
    void SetupEvents() override;

private:
    void AddStockItem(Ref<DropItemAttribute> kind, int count);
    int GetStockItemValue(Ref<DropItemAttribute> kind);
};

}  // namespace Velmora
