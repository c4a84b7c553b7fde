// A driven game in a temporary data folder, which can be put straight onto the late floor: the largest one, with its
// full crew of miners and the upgrades that the floor before it allows.
#pragma once

#include "drive/driven_game.h"
#include "support/temporary_folder.h"

namespace Velmora {

struct FloorDefinition;

class MeasuredGame : private TemporaryFolder, public DrivenGame {
public:
    MeasuredGame();

    /// Boots, and goes there. Its quota is out of reach, so that play goes on for as long as is wanted.
    void StartOnLateFloor();
    /// Boots again with three copies of this floor's diggings beside and below it.
    void QuadrupleFloor();
    void ChangeFloor(const std::string& floorID);
    void SpawnEveryCell();
    /// Lets the autoplayer play. Throws when it fails.
    void Play(int seconds, const std::string& goal = {});

    Ref<FloorDefinition> Floor() const;
    /// The data folder, which holds the save once the game has quit.
    const std::string& Folder() const { return path; }
    /// In play order.
    std::vector<Ref<FloorDefinition>> AllFloors() const;
};

}  // namespace Velmora
