// The real game on a floor that holds only the camp and two stones, for tests of delivering, selling and upgrading.
#pragma once

#include <algorithm>

#include "model/components/drop_item_component.h"
#include "model/components/player_input_component.h"
#include "model/definitions/drop_item_attribute.h"
#include "model/definitions/floor_group.h"
#include "model/save/floor_save_data.h"
#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"

namespace Velmora {

// The constants repeat numbers from the content below: 6 and 4 are the drop counts of the two
// stones, and 30 is the price of copper. Change them together.
class Camp : public Playtest {
public:
    /// Numbers of the tests' own, so that balancing leaves them alone.
    static constexpr int coalPerStone = 6, fuelPerCoal = 5, orePerStone = 4, coinsPerOre = 30;

    // The cells used further down are positions in this map, column first and both from 0: the "c"
    // in the last row is Cell(6, 6), and the "D" is Cell(4, 1).
    explicit Camp(int quota = 100, std::vector<ContentFile> files = {})
        : Playtest(PlaytestSetup{
              .floor = {". . . . . . . . . . . . . .", ". L . . D . . . . . U . . .", ". . . . . . . . . . . . . .",
                        ". . . . . . . . . . . . . .", ". . . . P . . . . . . . . .", ". . . . . . . . . . . . . .",
                        ". 1 . . . . c . . . . . . ."},
              .quota = quota,
              .content = R"({
                "Coal": {"price": 5}, "QuarryCoalData": {"durability": 120, "resourceDropCount": 6},
                "Copper": {"price": 30}, "QuarryOre1Data": {"durability": 120, "resourceDropCount": 4},
                "PlayerPickaxe": {"initValue": 100, "initCoinPrice": 220, "countPerFloor": 2},
                "MinerPickaxe": {"initValue": 100}, "ResourcesData": {"randomSpawnRatio": 0}})",
              .files = std::move(files)}) {
        Saved<PlayerInGameSaveData>().stoneList->knownItems = {"Coal", "Copper"};
    }

    // Goes by way of the player's input, so that it finds the collector on the player's own entity
    // and no other.
    NaturalResourceCollectorComponent& Carrier() const {
        return *First<PlayerInputCompoennt>().owner->GetComponent<NaturalResourceCollectorComponent>();
    }
    Ref<CurrencyDefinition> Coin() const { return Hub().getCurrentFloorGroup()->coinCurrency; }
    int Coins() const { return Hub().getCurrencyCount(Coin()); }

    /// Drops that the save would lay out again.
    int Undelivered() const {
        int count = 0;
        for (const auto& stone : SavedFloor().naturalResources) count += stone->unpickedDropCount;
        return count;
    }

    void FetchCoal() { Fetch(Cell(6, 6)); }
    void FetchOre() { Fetch(Cell(1, 6)); }
    void GoToDrill() { StepOnto(Cell(4, 1) - Axis::forward * 2.6f); }
    void GoToLift() { StepOnto(Cell(1, 1) - Axis::forward * 1.9f); }
    void GoToUpgradePad() { StepOnto(Cell(10, 1) - Axis::forward * 1.1f); }

private:
    void StepOnto(Vec3 pad) {
        // Starting 3 units further back makes the last leg run straight ahead, and takes the
        // player off a pad already stood on. For the drill that is 5.6 and then 2.6 units from its
        // cell.
        Walk(pad - Axis::forward * 3.0f);
        Walk(pad);
    }

    /// Breaks the stone, and picks up all that lies about.
    void Fetch(Vec3 stone) {
        Walk(stone + Axis::forward * 1.6f);
        Wait(3);
        // The list is made once, but the capture is checked just before each walk, since a drop
        // may be gathered on the way to another.
        for (const Ref<DropItemComponent>& drop : All<DropItemComponent>())
            if (!drop->isCaptured) Walk(drop->owner->transform->Position());
        Wait(1);
    }
};

}  // namespace Velmora
