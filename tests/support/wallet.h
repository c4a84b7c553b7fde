// What the save holds of a currency.
#pragma once

#include "model/save/player_in_game_save_data.h"
#include "support/playtest.h"

namespace Velmora {

inline int SavedCurrency(const Playtest& game, const std::string& id) {
    for (const auto& currency : game.Saved<PlayerInGameSaveData>().currencies->current)
        if (currency->id == id) return currency->count;
    return 0;
}

}  // namespace Velmora
