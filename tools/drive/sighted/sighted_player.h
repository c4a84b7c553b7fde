// The autoplayer with a stranger's knowledge: it plays to the same goals, but everything that it learns of the floor
// comes through `Eyes`, and it steers with a thumb's speed. Where it wanders, the game gives no lead.
#pragma once

#include "drive/autoplay/autoplayer.h"

namespace Velmora {

class Eyes;

/// As `Autoplay`, with the eyes looking after every frame. They keep what they saw, for another play on the same floor.
double PlaySighted(DrivenGame& game, Eyes& eyes, float seconds, AutoGoal goal = AutoGoal::None,
                   std::ostream* report = nullptr);

}  // namespace Velmora
