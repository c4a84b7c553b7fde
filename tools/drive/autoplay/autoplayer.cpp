#include "drive/autoplay/autoplayer.h"

#include <ostream>

#include "drive/autoplay/departure.h"
#include "drive/autoplay/plan.h"
#include "drive/autoplay/sight.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

using namespace Auto;

bool IsCleared(const FloorGroupSaveData& area) {
    return std::ranges::all_of(area.floors, [](const auto& floor) { return floor->isClear; });
}

class Autoplayer {
public:
    Autoplayer(DrivenGame& game, float seconds, AutoGoal goal, std::ostream* report, const Senses& senses)
        : game(game),
          goal(goal),
          report(report),
          sight(senses.sight),
          deadline(game.SecondsRun() + seconds),
          hands(game, [this] { return IsOver(); }) {
        hands.stopsAtPopUp = goal == AutoGoal::PopUp;
        hands.SetThumbSpeed(senses.thumbSpeed);
        hands.reactionSeconds = senses.reactionSeconds;
    }

    /// Whether the goal was reached.
    bool Play() {
        for (hands.AwaitFloor(); !IsOver(); hands.AwaitFloor()) PlayFloor();
        return IsGoalReached();
    }

    std::string lastActivity = "loading";

private:
    const RecordList<FloorGroupSaveData>& SavedAreas() const {
        return game.Store().GetSaveData<FloorGroupListSaveData>()->floorGroups;
    }

    int LevelUps() const {
        int count = 0;
        for (const auto& area : SavedAreas()) count += std::max(area->level - 1, 0);
        return count;
    }

    bool IsOver() { return game.SecondsRun() >= deadline || IsGoalReached(); }

    bool IsGoalReached() {
        if (goal == AutoGoal::None || !game.IsReady()) return false;
        // The goals count from the first floor that is seen.
        if (!levelUpsAtStart) {
            levelUpsAtStart = LevelUps();
            followingFloor = game.Hub().getNextFloorDefinition()->id;
            if (goal == AutoGoal::NextFloor && game.Hub().getIsLastFloor(game.Hub().getCurrentFloorDefinition()->id))
                throw DriveError("no floor follows this one");
        }
        switch (goal) {
            case AutoGoal::FloorClear: return game.Hub().getIsNormalClear();
            case AutoGoal::NextFloor:
                return game.Store().GetSaveData<FloorGroupListSaveData>()->currentFloorID == followingFloor;
            case AutoGoal::AllFloors: return game.Hub().getIsNormalClear() && !FirstUnclearedFloor();
            case AutoGoal::PopUp: return hands.hasMetPopUp;
            default: return LevelUps() > *levelUpsAtStart;
        }
    }

    std::shared_ptr<FloorGroupSaveData> RecordOf(const FloorGroup& area) const {
        return *std::ranges::find(SavedAreas(), area.id, &FloorGroupSaveData::id);
    }

    Ref<FloorDefinition> FirstUnclearedFloor() const {
        for (const Ref<FloorGroup>& area : game.Hub().getAllFloorGroups())
            for (const auto& floor : RecordOf(*area)->floors)
                if (!floor->isClear) return game.Hub().getFloorDefinition(floor->id);
        return {};
    }

    /// The cleared area of the lowest level.
    Ref<FloorGroup> AreaToLevelUp() const {
        Ref<FloorGroup> lowest;
        for (const Ref<FloorGroup>& area : game.Hub().getAllFloorGroups())
            if (IsCleared(*RecordOf(*area)) && (!lowest || RecordOf(*area)->level < RecordOf(*lowest)->level))
                lowest = area;
        return lowest;
    }

    void PlayFloor() {
        Visit visit{FloorReport(game.SecondsRun()), sight};
        try {
            for (;;) TakeTurn(visit);
        } catch (const Interruption&) {
            if (game.IsReady()) visit.report.Observe(game);
            if (sight) visit.report.sightings = sight->Account();
        }
        lastActivity = NameOf(visit.report.Current());
        if (report) *report << visit.report.Line(game.SecondsRun());
    }

    void TakeTurn(Visit& visit) {
        hands.Attend();
        visit.report.Observe(game);
        const double start = game.SecondsRun();
        Turn turn(game, hands, visit);
        const Ref<FloorGroup> ripeArea = goal == AutoGoal::LevelUp ? AreaToLevelUp() : nullptr;
        if (!(ripeArea ? LevelUp(turn, ripeArea) || WorkFloor(turn) : WorkFloor(turn) || MoveOn(turn))) {
            turn.Begin(Activity::Waiting, "with nowhere to go");
            hands.Stand(1);
        }
        // An errand that was done before it began must not be chosen again in the same frame for ever.
        if (game.SecondsRun() == start) game.RunFrames();
    }

    bool MoveOn(Turn& turn) {
        if (goal == AutoGoal::NextFloor) return GoToFloor(turn, game.Hub().getFloorDefinition(followingFloor));
        if (const Ref<FloorDefinition> floor = FirstUnclearedFloor()) return GoToFloor(turn, floor);
        return LevelUp(turn, AreaToLevelUp());
    }

    DrivenGame& game;
    AutoGoal goal;
    std::ostream* report;
    const Sight* sight;
    double deadline;
    Hands hands;
    std::optional<int> levelUpsAtStart;
    std::string followingFloor;
};

}  // namespace

AutoGoal ParseAutoGoal(const std::string& name) {
    if (name == "floor-clear") return AutoGoal::FloorClear;
    if (name == "next-floor") return AutoGoal::NextFloor;
    if (name == "all-floors") return AutoGoal::AllFloors;
    if (name == "level-up") return AutoGoal::LevelUp;
    if (name == "pop-up") return AutoGoal::PopUp;
    throw DriveError("there is no goal \"" + name + "\"");
}

double Autoplay(DrivenGame& game, float seconds, AutoGoal goal, std::ostream* report, const Senses& senses) {
    const double start = game.SecondsRun();
    Autoplayer player(game, seconds, goal, report, senses);
    if (!player.Play() && goal != AutoGoal::None)
        throw DriveError(fmt::format("the goal was not reached in {} s (last: {})", seconds, player.lastActivity));
    return game.SecondsRun() - start;
}

}  // namespace Velmora
