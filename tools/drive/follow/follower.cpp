#include "drive/follow/follower.h"

#include <iostream>

#include "drive/autoplay/goal_watch.h"
#include "drive/driven_game.h"
#include "drive/follow/lead.h"
#include "drive/follow/pop_up_answer.h"
#include "drive/sighted/eyes.h"
#include "drive/walker.h"
#include "engine/render/camera.h"

namespace Velmora {
namespace {

/// As the sighted player's thumb.
constexpr float thumbWidthsPerSecond = 2;
/// How often it looks again at what leads it, in frames.
constexpr int framesPerGlance = 6;
/// A thing this near, or an arrow this short, has been reached: the finger lifts, and the player does whatever is done
/// there, mining a stone he stands against or handing in on a pad.
constexpr float reachedDistance = 1.8f;
/// While it drags, a player who moves less than this in a window of that many frames is stuck.
constexpr float stillDistance = 0.1f;
constexpr int framesPerStillWindow = 15;
/// Before that many frames of a drag the player may still be starting off.
constexpr int framesToStart = 9;
/// How far the view may shift against the player between two glances before it is seen to move on its own.
constexpr float viewDrift = 0.2f;
/// A stroke of wandering, and one that tries another way round what blocks the lead.
constexpr double wanderSeconds = 2, detourSeconds = 1;

class Follower {
public:
    Follower(DrivenGame& game, Eyes& eyes, float seconds, AutoGoal goal)
        : game(game),
          eyes(eyes),
          deadline(game.SecondsRun() + seconds),
          watch(game, goal),
          walker(game),
          random(game.options.seed * 7919u + static_cast<uint32_t>(game.SecondsRun())) {
        walker.thumbSpeed = thumbWidthsPerSecond;
    }

    bool Play() {
        while (!IsOver()) Glance();
        walker.Release();
        return watch.IsReached();
    }

    double stuck = 0;

private:
    bool IsOver() { return game.SecondsRun() >= deadline || watch.IsReached(); }

    /// One look at the screen, and what follows from it until the next.
    void Glance() {
        if (!game.IsReady()) {
            walker.Release();
            if (const auto button = ButtonToPress(game.OnScreen(), {})) Press(*button);
            return game.RunFrames(framesPerGlance);
        }
        const VisibleWidgets screen = game.OnScreen();
        const std::string quest = QuestLine(screen);
        if (const std::optional<VisibleButton> button = ButtonToPress(screen, quest)) {
            Tell("presses " + button->name, quest);
            return Press(*button);
        }
        if (IsViewMovingOnItsOwn()) {
            Tell("watches the view move on its own", quest);
            strokeEnd = 0;
            return Stand();
        }
        if (game.SecondsRun() < strokeEnd) return Drag(stroke, false);
        const std::optional<Lead> lead = LeadOf(quest);
        if (!lead) {
            Tell("wanders", quest);
            return Wander(wanderSeconds);
        }
        const Vec3 way = WithY(lead->goal - game.PlayerPosition(), 0);
        if (Length(way) <= reachedDistance) {
            // Where the lead goes no further, what the world offers to be touched is what there is to do.
            if (const std::optional<VisibleButton> prompt = PromptToPress(screen, quest)) {
                Tell("presses " + prompt->name, quest);
                return Press(*prompt);
            }
            Tell(fmt::format("stands, led by the {}", lead->by), quest);
            return Stand();
        }
        Tell(fmt::format("follows the {} to ({:.0f}, {:.0f})", lead->by, lead->goal.x, lead->goal.z), quest);
        Drag(way, true);
    }

    /// When the picture pans away from the player, as when the game shows him a place, one watches rather than steers:
    /// the view's shift against the player since the last glance, which is all the motion one sees.
    bool IsViewMovingOnItsOwn() {
        const Ref<Camera> camera = Camera::Main();
        if (!camera) return false;
        const Vec3 offset = camera->Self().Position() - game.PlayerPosition();
        const bool isMoving = lastViewOffset && Distance(offset, *lastViewOffset) > viewDrift;
        lastViewOffset = offset;
        return isMoving;
    }

    /// With `--trace`, each change of what it does.
    void Tell(const std::string& doing, const std::string& quest) {
        if (!game.options.trace || doing == lastTold) return;
        lastTold = doing;
        const Vec3 at = game.PlayerPosition();
        std::cerr << fmt::format("[follow] {:.1f} s at ({:.1f}, {:.1f}), quest \"{}\": {}\n", game.SecondsRun(), at.x,
                                 at.z, quest, doing);
    }

    struct Lead {
        Vec3 goal;
        const char* by;
    };

    /// Where the arrow points, or else the thing that the quest names.
    std::optional<Lead> LeadOf(const std::string& quest) const {
        if (const std::optional<Eyes::Arrow> arrow = eyes.GuideArrow()) {
            // Along the arrow, from where the player stands.
            if (Distance(arrow->tail, arrow->head) <= reachedDistance) return Lead{game.PlayerPosition(), "arrow"};
            return Lead{game.PlayerPosition() + (arrow->head - arrow->tail), "arrow"};
        }
        if (quest.empty()) return {};
        if (const std::optional<Vec3> thing = NamedThingInSight(game, eyes, quest)) return Lead{*thing, "quest"};
        return {};
    }

    void Press(const VisibleButton& button) {
        walker.Release();
        // Between seeing the button and the tap.
        game.Wait(static_cast<float>(Eyes::reactionSeconds));
        const VisibleWidgets later = game.OnScreen();
        const auto same = std::ranges::find(later.buttons, button.object, &VisibleButton::object);
        if (same != later.buttons.end() && same->isEnabled) game.Tap(same->tapPoint);
        strokeEnd = 0;
    }

    void Stand() {
        walker.Release();
        dragFrames = 0;
        game.RunFrames(framesPerGlance);
    }

    void Wander(double seconds) {
        const float angle = static_cast<float>(random() % 360) * glm::pi<float>() / 180;
        stroke = {std::cos(angle), 0, std::sin(angle)};
        strokeEnd = game.SecondsRun() + seconds;
        Drag(stroke, false);
    }

    /// A glance's worth of dragging. A lead that cannot be followed straight is left for a detour.
    void Drag(Vec3 way, bool isLead) {
        for (int frame = 0; frame < framesPerGlance; ++frame) {
            if (!walker.IsDown()) {
                dragFrames = 0;
                stillSince = game.PlayerPosition();
            }
            walker.Drag(way);
            if (++dragFrames < framesToStart || dragFrames % framesPerStillWindow != 0) continue;
            const Vec3 here = game.PlayerPosition();
            const bool isStill = Distance(WithY(here, 0), WithY(stillSince, 0)) < stillDistance;
            stillSince = here;
            if (!isStill) continue;
            stuck += framesPerStillWindow * DrivenGame::frameSeconds;
            Tell(isLead ? "is stuck on the lead's way" : "is stuck", {});
            return isLead ? Wander(detourSeconds) : Wander(wanderSeconds);
        }
    }

    DrivenGame& game;
    Eyes& eyes;
    double deadline;
    GoalWatch watch;
    Walker walker;
    std::mt19937 random;
    /// The stroke under way, while one is: the only thing kept from one glance to the next.
    Vec3 stroke{0};
    double strokeEnd = 0;
    int dragFrames = 0;
    Vec3 stillSince{0};
    std::string lastTold;
    std::optional<Vec3> lastViewOffset;
};

}  // namespace

Following Follow(DrivenGame& game, Eyes& eyes, float seconds, AutoGoal goal, std::ostream* report) {
    const double start = game.SecondsRun();
    const LookingOn looking(game, eyes);
    Follower follower(game, eyes, seconds, goal);
    const bool isReached = follower.Play();
    const Following result{game.SecondsRun() - start, follower.stuck};
    if (report) *report << fmt::format("[follow] {:.1f} s, stuck {:.1f} s\n", result.seconds, result.stuck);
    if (!isReached && goal != AutoGoal::None)
        throw DriveError(fmt::format("the goal was not reached in {} s (stuck {:.1f} s)", seconds, result.stuck));
    return result;
}

}  // namespace Velmora
