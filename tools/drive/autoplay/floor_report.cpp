/*
 * Keeps the time account of one visit to a floor and turns it into a line of text. `Switch` books
 * the time since the last change to the activity that is ending, and `Observe` overwrites the
 * floor's description with its present state. `Line` closes the account first, so the activity
 * still under way is counted too.
 */
#include "drive/autoplay/floor_report.h"

#include "drive/driven_game.h"
#include "model/components/pic_man_component.h"
#include "model/definitions/floor_group.h"
#include "model/economy/upgrade_type.h"
#include "model/game_constants.h"
#include "model/missions/tutorial_quest_definition.h"
#include "save/save_data_utility.h"

namespace Velmora::Auto {

const char* NameOf(Activity activity) {
    constexpr const char* names[] = {"coal",   "ore",     "hauling", "shopping", "repairs",
                                     "chests", "waiting", "leaving", "exploring"};
    // The names stand in the order of the `Activity` values, so a new activity needs its name at
    // the same place.
    return names[static_cast<size_t>(activity)];
}

void FloorReport::Switch(Activity next, double now) {
    // The time goes to the old activity, so this must come before the change. With the last switch
    // at 100 and now at 130, it gains 30 seconds and the next stretch starts at 130.
    seconds[static_cast<size_t>(activity)] += now - std::exchange(lastSwitch, now);
    activity = next;
    // Negative means not yet. What is kept is the moment when the first shopping errand begins,
    // counted from the start of the visit.
    if (next == Activity::Shopping && firstPurchaseTime < 0) firstPurchaseTime = now - start;
}

void FloorReport::Observe(const DrivenGame& game) {
    const auto saved = SaveDataUtility::GetCurrentFloor(&game.Store());
    // Only the first look at a cleared floor sets this, so the time is as exact as the
    // observations are frequent.
    if (saved->isClear && clearTime < 0) clearTime = game.SecondsRun() - start;
    const auto level = [&](const char* id) {
        const auto status = game.Stat().FindUpgrade(id);
        // An upgrade that is not found is shown as level 0.
        return status ? status->level : 0;
    };
    const Ref<FloorQuestImplementations> chain = game.Hub().getCurrentQuestImplementations();
    floor = fmt::format("{} level {}", saved->id, SaveDataUtility::GetCurrentFloorGroup(&game.Store())->level);
    standing = fmt::format("pickaxe {}, capacity {}, miner pickaxe {}, miners {}, coins {}, quests {}/{}, chests {}",
                           level(FixedIds::playerPickaxe), level(FixedIds::playerCapacity),
                           level(FixedIds::minerPickaxe), game.Entities().GetEntityNumbers<PicManGroup>(),
                           game.Hub().getCurrencyCount(game.Hub().getCurrentFloorGroup()->coinCurrency),
                           saved->quest->clearedQuestIDs.size(), chain ? chain->questLists.size() : 0,
                           saved->openedChestIDs.size());
}

std::string FloorReport::Line(double now) {
    // Nothing was ever observed, so there is no floor to report on and the line stays empty.
    if (floor.empty()) return {};
    // Switching to the same activity changes nothing but books its time up to now.
    Switch(activity, now);
    std::string line =
        fmt::format("[{}] {}: {:.1f} min", sightings.empty() ? "auto" : "sighted", floor, (now - start) / 60);
    line += clearTime < 0 ? ", not clear" : fmt::format(", clear at {:.1f}", clearTime / 60);
    if (firstPurchaseTime >= 0) line += fmt::format(", first purchase at {:.0f} s", firstPurchaseTime);
    line += fmt::format(" | {} | seconds:", standing);
    // The activities up to leaving are listed even at 0 seconds, which keeps the lines comparable.
    // A later one, such as exploring, appears only if time was spent on it.
    for (size_t index = 0; index < seconds.size(); ++index)
        if (index <= static_cast<size_t>(Activity::Leaving) || seconds[index] > 0)
            line += fmt::format(" {} {:.0f}", NameOf(static_cast<Activity>(index)), seconds[index]);
    line +=
        fmt::format(" | cart loads {}, rides {}, items taken {}, setbacks {}", cartLoads, rides, itemsTaken, setbacks);
    return line + (sightings.empty() ? "" : " | " + sightings) + "\n";
}

}  // namespace Velmora::Auto
