/*
 * Checks that quests and missions can be completed with what their floors offer, and works out the
 * coins that a floor's upgrades cost. CheckQuestsAndMissions passes one id register through the
 * daily missions, the weekly missions and the quests of the floors, so that a clash between them
 * is found. CounterOf tells goals apart by the type of their counter, which decides the limits
 * that apply. CoinsForUpgrades reports nothing itself; the floor checks compare its result with
 * the ore within reach.
 */
#include <algorithm>
#include <map>

#include "app/rules/rule_checks.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/missions/mission_implementations.h"
#include "model/missions/tutorial_quest_definition.h"
#include "model/resources_data.h"
#include "systems/missions/mission_counters.h"
#include "systems/missions/quest_responses.h"

namespace Velmora {
namespace {

// Null if the goal has no counter or one of another type. A base class matches its derived
// counters as well, which is how whole families such as AMinerWorkCounter are recognised.
template <class Counter>
const Counter* CounterOf(const AMissionDefinition& goal) {
    return dynamic_cast<const Counter*>(goal.missionCountTypeAttribute.Get());
}

/// Quests and missions run side by side, and are told apart by their ids.
class IdRegister {
public:
    void Claim(const AMissionDefinition& goal, const Findings& findings) {
        // The first claim of an id stays in the map, because emplace does not overwrite. Claiming
        // the same definition again passes, so a quest may appear in several chains; a different
        // definition with that id is reported.
        findings.Require(owners.emplace(goal.id, &goal).first->second == &goal,
                         "another quest or mission has the id \"{}\"", goal.id);
    }

private:
    // Plain pointers that own nothing, so the definitions must outlive the register.
    std::map<std::string, const AMissionDefinition*> owners;
};

void CheckMissions(Ref<MissionImplementations> catalogue, IdRegister& ids, const Findings& findings) {
    if (!findings.Require(static_cast<bool>(catalogue), "the daily and the weekly missions must be set")) return;
    const Findings about = findings.About(catalogue->assetName);
    // Compares the two lists without regard to order. The loop below can then go over one of them
    // and still cover both.
    about.Require(std::ranges::is_permutation(catalogue->fixedMissions, catalogue->implementedMissions),
                  "every mission must be in both fixedMissions and implementedMissions");
    about.Require(catalogue->allCompleteRewardGoalCount <= std::ssize(catalogue->fixedMissions),
                  "allCompleteRewardGoalCount exceeds the number of missions");
    for (const Ref<AMissionDefinition>& mission : catalogue->fixedMissions) {
        ids.Claim(*mission, about);
        const auto* headStart = CounterOf<AHeadStartMissionCounter>(*mission);
        // A counter that is not of the head start kind passes, as does a mission without a
        // counter.
        about.Require(!CounterOf<MissionCount_Upgrade>(*mission) && (!headStart || headStart->isFromNow),
                      "\"{}\" must count from now, which MissionCount_Upgrade cannot", mission->id);
    }
}

void CheckQuest(const TutorialQuestDefinition& quest, const FloorGroup& group, int floorIndex,
                const Findings& findings) {
    findings.Require(!CounterOf<MissionCount_Login>(quest), "the quest \"{}\" cannot count logins", quest.id);
    // In an area of three floors, the quest may stand on index 0 or 1 but not on 2.
    findings.Require(!CounterOf<MissionCount_FloorClear>(quest) || floorIndex + 1 < std::ssize(group.floors),
                     "the quest \"{}\" waits for the gate of an area's last floor, which never counts", quest.id);

    const auto* upgrade = CounterOf<MissionCount_Upgrade>(quest);
    // The status is worked out only for a type that has a calculation; a quest without one gets no
    // limit.
    if (upgrade && upgrade->upgradeType && upgrade->upgradeType->calculation) {
        const int cap = UpgradeStatus(upgrade->upgradeType, 0, floorIndex).maxLevelAtThisFloor;
        findings.Require(quest.goalCount <= cap, "the quest \"{}\" asks for more than the floor's {} levels", quest.id,
                         cap);
    }
    if (const auto* fuel = CounterOf<MissionCount_DeliverCoal>(quest)) {
        int most = 0;
        // A counter that starts from now can use this floor's quota alone, while others also count
        // the area's earlier floors. With quotas of 50, 80 and 120, a quest on index 2 may ask for
        // 120 in the first case and for 250 in the second.
        for (int index = fuel->isFromNow ? floorIndex : 0; index <= floorIndex; ++index)
            most += group.floors[index]->coalNorma;
        findings.Require(quest.goalCount <= most,
                         "the quest \"{}\" asks for more than the {} coal that the drill takes", quest.id, most);
    }
}

// Searches the responses that run when the quest starts. An unset response is simply no match.
template <class Response>
bool HasResponse(const TutorialQuestDefinition& quest) {
    return std::ranges::any_of(quest.actOnStarted, [](const auto& response) {
        return dynamic_cast<const Response*>(response.Get()) != nullptr;
    });
}

/// A building stays hidden until its quest is reached, so that quest has to come on the very first floor. One that is
/// tied to the opening quest is never hidden, and needs nothing to reveal it.
template <class Response>
void CheckGatingQuest(Ref<TutorialQuestDefinition> quest, const char* building, Ref<FloorQuestImplementations> chain,
                      const Findings& findings) {
    if (!quest) return;
    // -1 stands both for a missing chain and for a quest that is not in it, so the first test
    // catches either. Place 0 is the opening quest, which the second test lets off.
    const int place = chain ? chain->IndexOf(quest) : -1;
    findings.Require(place >= 0, "\"{}\" reveals a building, so it must be in the first floor's chain", quest->id);
    findings.Require(place == 0 || HasResponse<Response>(*quest), "\"{}\" needs the response that reveals the {}",
                     quest->id, building);
}

void CheckGatingQuests(const CampaignRules& rules, const Findings& findings) {
    // The very first floor is the first one of the first group, so there must be at least one
    // group. A group without floors gives a null chain, and the tests below then report it.
    const auto& floors = rules.floorGroups.front()->floors;
    const auto chain = floors.empty() ? nullptr : floors.front()->floorQuestImplementations;
    const ResourcesData& data = *rules.resourcesData;
    CheckGatingQuest<TQResponse_LookDrill>(data.deliverCoalFirstQuest, "drill", chain, findings);
    CheckGatingQuest<TQResponse_LookElevatorElevator>(data.sellStoneFirstQuest, "lift", chain, findings);
    CheckGatingQuest<TQResponse_PopTent>(data.addMinerFirstQuest, "tent", chain, findings);
    CheckGatingQuest<TQResponse_LookUpgradeArea>(data.upgradeFirstQuest, "upgrade pad", chain, findings);
    const auto countsMinersWork = [](Ref<TutorialQuestDefinition> quest) {
        return CounterOf<AMinerWorkCounter>(*quest) != nullptr;
    };
    findings.Require(chain && std::ranges::any_of(chain->questLists, countsMinersWork),
                     "the first floor needs a quest that counts the miners' work, which reveals the whistle");
}

/// The most levels of each upgrade that a chain asks for.
std::map<UpgradeType*, int> LevelsAskedFor(Ref<FloorQuestImplementations> chain) {
    std::map<UpgradeType*, int> levels;
    if (!chain) return levels;
    for (const Ref<TutorialQuestDefinition>& quest : chain->questLists) {
        const auto* upgrade = quest ? CounterOf<MissionCount_Upgrade>(*quest) : nullptr;
        // Goals are total levels, so the highest one counts and not the sum: quests for 2 and
        // later 5 levels of one upgrade ask for 5. A type seen for the first time starts at 0.
        if (upgrade && upgrade->upgradeType && upgrade->upgradeType->calculation)
            levels[upgrade->upgradeType.Get()] = std::max(levels[upgrade->upgradeType.Get()], quest->goalCount);
    }
    return levels;
}

/// What the levels from `first` up to `last` cost, priced as the game prices them.
int64_t PriceOfLevels(Ref<UpgradeType> type, int first, int last, int floorIndex) {
    int64_t coins = 0;
    // The price at a level is that of the step to the next one, so `last` is left out: from 2 up
    // to 5 adds the prices at 2, 3 and 4. If `first` is not below `last`, the result is 0.
    for (int level = first; level < last; ++level) coins += UpgradeStatus(type, level, floorIndex).nextUpgradeCoinPrice;
    return coins;
}

}  // namespace

// Adds what this floor's quests ask for beyond the earlier floors, and the hiring of its miners. A
// null `minerCount` leaves the hiring out, and a floor without a chain costs nothing.
int64_t CoinsForUpgrades(const FloorGroup& group, int floorIndex, Ref<UpgradeType> minerCount) {
    // Levels belong to the area, so what an earlier floor asked for has been bought already.
    std::map<UpgradeType*, int> bought;
    for (int index = 0; index < floorIndex; ++index)
        for (const auto& [type, levels] : LevelsAskedFor(group.floors[index]->floorQuestImplementations))
            bought[type] = std::max(bought[type], levels);
    const Ref<FloorQuestImplementations> chain = group.floors[floorIndex]->floorQuestImplementations;
    int64_t coins = 0;
    // If earlier floors asked for 2 levels and this one asks for 5, the three in between are paid
    // here, at this floor's prices. A type that no earlier floor asked for starts at 0.
    for (const auto& [type, levels] : LevelsAskedFor(chain))
        coins += PriceOfLevels(type, bought[type], levels, floorIndex);

    // Miners are hired floor by floor, each at the next level of the tent's upgrade.
    int crew = 0;
    if (chain && minerCount && minerCount->calculation)
        for (const Ref<TutorialQuestDefinition>& quest : chain->questLists)
            if (quest && CounterOf<MissionCount_AddMinion>(*quest)) crew = std::max(crew, quest->goalCount);
    // Starts at 0 on every floor, unlike the upgrades above: a crew of 3 pays for levels 0, 1 and
    // 2.
    if (crew > 0) coins += PriceOfLevels(minerCount, 0, crew, floorIndex);
    return coins;
}

void CheckQuestsAndMissions(const CampaignRules& rules, const Findings& findings) {
    // Must live through the whole run, because ids have to differ across both catalogues and all
    // the areas.
    IdRegister ids;
    CheckMissions(rules.resourcesData->dailyMissionImplementations, ids, findings);
    CheckMissions(rules.resourcesData->weeklyMissionImplementations, ids, findings);
    CheckGatingQuests(rules, findings);
    for (const Ref<FloorGroup>& group : rules.floorGroups) {
        for (int index = 0; index < std::ssize(group->floors); ++index) {
            const FloorDefinition& floor = *group->floors[index];
            const Findings about = findings.About(floor.id);
            about.Require(static_cast<bool>(floor.floorQuestImplementations), "needs a chain of quests");
            // The second chain is optional and skipped if unset, while a missing first one has
            // been reported above. Quests in both are held to the limits of this same floor.
            for (const auto& chain : {floor.floorQuestImplementations, floor.nextLevelFloorQuestImplementations}) {
                if (!chain) continue;
                for (const Ref<TutorialQuestDefinition>& quest : chain->questLists) {
                    ids.Claim(*quest, about);
                    CheckQuest(*quest, *group, index, about);
                }
            }
        }
    }
}

}  // namespace Velmora
