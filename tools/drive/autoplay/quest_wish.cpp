/*
 * Turns the current tutorial quest into a wish that the plan can act on. ReadQuest finds the quest
 * by its saved id, returns an empty wish when there is nothing to pursue, and otherwise lets
 * WishOf translate the type of its counter. The mark and time kept on the visit carry over between
 * calls, so that a quest without progress is given up after a while.
 */
#include "drive/autoplay/quest_wish.h"

#include "drive/autoplay/sight.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/missions/tutorial_quest_definition.h"
#include "save/save_data_utility.h"
#include "systems/missions/mission_counters.h"

namespace Velmora::Auto {
namespace {

using Kind = QuestWish::Kind;

constexpr double patienceSeconds = 300;

// Null when the counter is of another type. Derived types match too, so the order of the tests in
// WishOf matters wherever one counter type derives from another.
template <class Counter>
const Counter* As(const AMissionCountTypeAttribute& counter) {
    return dynamic_cast<const Counter*>(&counter);
}

QuestWish WishOf(const AMissionCountTypeAttribute& counter, const GameEvent& hub) {
    if (const auto* stones = As<MissionCount_BrakeBlock>(counter))
        return {.kind = Kind::Break, .quarry{.only = stones->dropItem}};
    if (const auto* drops = As<MIssionCount_CollectDropItem>(counter))
        return {.kind = Kind::Gather, .quarry{.only = {drops->dropItem}}};
    if (const auto* gain = As<MissionCount_CollectCurency>(counter)) {
        // Coins of the current area come from selling; any other currency is gathered as tokens.
        if (gain->currency == hub.getCurrentFloorGroup()->coinCurrency) return {.kind = Kind::Sell};
        return {.kind = Kind::Gather, .quarry{.type = DropItemType::Token}};
    }
    if (const auto* levels = As<MissionCount_Upgrade>(counter))
        return {.kind = Kind::Upgrade, .upgradeID = levels->upgradeType->id};
    if (As<AMinerWorkCounter>(counter) || As<MissionCount_CollectMinion>(counter)) return {.kind = Kind::BreakWithCrew};
    if (As<MissionCount_AddMinion>(counter)) return {.kind = Kind::Hire};
    if (As<MissionCount_DeliverCoal>(counter)) return {.kind = Kind::Deliver};
    if (As<MissionCount_SellDropItem>(counter)) return {.kind = Kind::Sell};
    if (As<MissionCount_OpenChest>(counter)) return {.kind = Kind::OpenChest};
    if (As<MissionCount_UseTNT>(counter)) return {.kind = Kind::Blast};
    return {};
}

}  // namespace

QuestWish ReadQuest(Turn& turn) {
    const Ref<FloorQuestImplementations> chain = turn.game.Hub().getCurrentQuestImplementations();
    if (!chain) return {};
    const QuestSaveData& saved = *SaveDataUtility::GetCurrentFloor(&turn.game.Store())->quest;
    const auto& quests = chain->questLists;
    const auto quest = std::ranges::find_if(quests, [&](const auto& each) { return each->id == saved.currentQuestID; });
    // An empty list already satisfies the first test, so back() is never called on it.
    if (quest == quests.end() || std::ranges::count(saved.clearedQuestIDs, quests.back()->id) > 0) return {};
    // A player knows the quest only from its panel.
    if (turn.visit.sight && !turn.visit.sight->HasRead((*quest)->description)) return {};

    const std::pair mark{saved.currentQuestID, saved.currentQuestProgress};
    // Any change of quest or progress restarts the clock. As this follows the panel test, a quest
    // the player has not read yet uses up no patience.
    if (std::exchange(turn.visit.questMark, mark) != mark) turn.visit.questMarkTime = turn.game.SecondsRun();
    if (turn.game.SecondsRun() - turn.visit.questMarkTime > patienceSeconds) return {};

    const int remaining = (*quest)->goalCount - saved.currentQuestProgress;
    // A goal of 5 with progress 5 leaves 0, and the plan waits on a pending quest; progress 3
    // would leave 2 to do.
    if (remaining <= 0) return {.kind = Kind::Pending};
    QuestWish wish = WishOf(*(*quest)->missionCountTypeAttribute, turn.game.Hub());
    wish.remaining = remaining;
    return wish;
}

}  // namespace Velmora::Auto
