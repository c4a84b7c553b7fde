/*
 * Looks an upgrade up by id, and describes only the two flags, leaving counters, references and
 * dictionaries out.
 */
#include "model/game_stat.h"

#include "base/fields.h"

namespace Velmora {

std::shared_ptr<UpgradeStatus> GameStat::FindUpgrade(const std::string& id) const {
    std::shared_ptr<UpgradeStatus> status;
    upgradeInfos.TryGetElement(id, status);
    return status;
}

void GameStat::Describe(Fields& fields) { fields("playable", playable)("isExchanging", isExchanging); }

}  // namespace Velmora
