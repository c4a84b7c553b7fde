/*
 * Plays floor after floor, and turn after turn on each floor, until the game clock passes the
 * deadline or the goal is reached. A `Visit` carries what must last from turn to turn on one
 * floor, while a `Turn` is built anew for each decision. The turn loop has no exit of its own: an
 * `Interruption` thrown from within a turn ends the floor, after which its report line is written
 * and the next floor is awaited.
 */
#include "drive/autoplay/autoplayer.h"

#include <ostream>

#include "drive/autoplay/departure.h"
#include "drive/autoplay/goal_watch.h"
#include "drive/autoplay/plan.h"
#include "drive/autoplay/sight.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "save/save_data_utility.h"

namespace Velmora {
namespace {

using namespace Auto;

class Autoplayer {
public:
    Autoplayer(DrivenGame& game, float seconds, AutoGoal goal, std::ostream* report, const Senses& senses)
        : game(game),
          goal(goal),
          report(report),
          sight(senses.sight),
          deadline(game.SecondsRun() + seconds),
          hands(game, [this] { return IsOver(); }),
          watch(game, goal) {
        hands.stopsAtPopUp = goal == AutoGoal::PopUp;
        hands.SetThumbSpeed(senses.thumbSpeed);
        hands.reactionSeconds = senses.reactionSeconds;
    }

    /// Whether the goal was reached.
    bool Play() {
        // The wait comes before each test, so a goal that depends on the next floor having loaded
        // is judged after the loading.
        for (hands.AwaitFloor(); !IsOver(); hands.AwaitFloor()) PlayFloor();
        return IsGoalReached();
    }

    std::string lastActivity = "loading";

private:
    bool IsOver() { return game.SecondsRun() >= deadline || IsGoalReached(); }
    bool IsGoalReached() { return watch.IsReached(hands.hasMetPopUp); }

    void PlayFloor() {
        Visit visit{FloorReport(game.SecondsRun()), sight};
        try {
            for (;;) TakeTurn(visit);
        } catch (const Interruption&) {
            // The interruption can come while the game is not ready to be read. The report then
            // keeps what the last turn observed.
            if (game.IsReady()) visit.report.Observe(game);
            if (sight) visit.report.sightings = sight->Account();
        }
        // Kept for the error message of `Autoplay`, which tells what the player was doing when
        // time ran out.
        lastActivity = NameOf(visit.report.Current());
        if (report) *report << visit.report.Line(game.SecondsRun());
    }

    void TakeTurn(Visit& visit) {
        hands.Attend();
        visit.report.Observe(game);
        const double start = game.SecondsRun();
        Turn turn(game, hands, visit);
        const Ref<FloorGroup> ripeArea = goal == AutoGoal::LevelUp ? watch.AreaToLevelUp() : nullptr;
        // The first errand that answers true ends the choice. An area that is ripe for levelling
        // up goes before the work on the floor; otherwise leaving is considered only when the
        // floor offers no work.
        if (!(ripeArea ? LevelUp(turn, ripeArea) || WorkFloor(turn) : WorkFloor(turn) || MoveOn(turn))) {
            turn.Begin(Activity::Waiting, "with nowhere to go");
            hands.Stand(1);
        }
        // An errand that was done before it began must not be chosen again in the same frame for ever.
        if (game.SecondsRun() == start) game.RunFrames();
    }

    // Apart from the next-floor goal, an area is levelled up here only when no uncleared floor is
    // left.
    bool MoveOn(Turn& turn) {
        if (goal == AutoGoal::NextFloor) return GoToFloor(turn, game.Hub().getFloorDefinition(watch.FollowingFloor()));
        if (const Ref<FloorDefinition> floor = watch.FirstUnclearedFloor()) return GoToFloor(turn, floor);
        return LevelUp(turn, watch.AreaToLevelUp());
    }

    DrivenGame& game;
    AutoGoal goal;
    std::ostream* report;
    const Sight* sight;
    // On the clock of `SecondsRun`: a play of 60 seconds that starts at 300 ends at 360.
    double deadline;
    // Its stop condition reads `watch`, which is constructed after it, so that condition must not
    // be evaluated before the constructor's body.
    Hands hands;
    GoalWatch watch;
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
    // Without a goal, running out of time is the normal end and no error.
    if (!player.Play() && goal != AutoGoal::None)
        throw DriveError(fmt::format("the goal was not reached in {} s (last: {})", seconds, player.lastActivity));
    return game.SecondsRun() - start;
}

}  // namespace Velmora
