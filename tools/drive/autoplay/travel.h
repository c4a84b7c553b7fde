// Getting about the floor: through stones, over bridges and by cart.
#pragma once

#include "drive/autoplay/turn.h"

namespace Velmora::Auto {

/// True when the square can simply be walked to. Otherwise this spends the turn on the way there: on the first stone or
/// bridge, or on a ride that is quicker.
bool ClearWayTo(Turn& turn, int square);
/// Walks to a point on or beside a square whose way is clear. A square that cannot be reached after all is shunned.
bool FollowWay(Turn& turn, int square, Vec3 point, float within, const Hands::Condition& isDone = {});
/// Pads act on being entered, so this waits beside one until `isReady` and then steps on. True when the player is on
/// it.
bool StepOnto(Turn& turn, Vec3 pad, const Hands::Condition& isReady = {});

/// Where a load can be left: the camp's pads, and the far station of each cart in service.
std::vector<Vec3> Outlets(const Turn& turn);
/// Loads the cart if its station is nearer than `campSeconds`, and sends it off or rides along.
bool HaulByCart(Turn& turn, float campSeconds, bool ridesAlong);
/// Walks up to a broken bridge or cart whose way is clear, and starts its repair.
void StartRepair(Turn& turn, int site);
/// Digs a broken cart's rails free and starts its repair.
bool RepairCart(Turn& turn);
/// Starts the repair of a bridge that lies close by.
bool RepairNearBridge(Turn& turn);
bool IsBridgeUnderRepair(const Turn& turn);

}  // namespace Velmora::Auto
