#include "drive/autoplay/departure.h"

#include "drive/autoplay/travel.h"
#include "ecs/collider_trigger_listener.h"
#include "ecs/entity_component.h"
#include "model/components/gate_components.h"
#include "model/definitions/floor_definition.h"
#include "model/definitions/floor_group.h"
#include "model/grid/proxy_cell.h"

namespace Velmora::Auto {
namespace {

/// Taps on a panel that is still sliding in go astray.
constexpr float panelSeconds = 0.8f;
/// A departure ends the errand long before this.
constexpr float longestFarewell = 8;

Ref<NextFloorCanvasComponent> OpenGate(const Turn& turn, NextMode mode) {
    for (const Ref<Entity>& entity : turn.game.Entities().GetAll())
        if (const auto gate = turn.Sees(*entity) ? entity->GetComponent<NextFloorCanvasComponent>() : nullptr)
            if (gate->canvasParent->IsActiveSelf() && gate->nextMode == mode) return gate;
    return {};
}

Vec3 PadOf(const ColliderTriggerListener& trigger) { return WithY(trigger.Self().Position(), 0); }

/// An area's last gate opens the map, and so does the map sign, which may not have spawned yet.
std::optional<Vec3> MapPad(const Turn& turn) {
    if (const auto gate = OpenGate(turn, NextMode::NextMap)) return PadOf(*gate->triggerListener);
    for (const auto& cell : turn.game.Hub().getFloorMainProxyGrid()) {
        if (!turn.Sees(cell->worldPos)) continue;
        const Ref<SceneObject> object = cell->spawnedObject ? cell->spawnedObject : cell->objectTemplate;
        const auto records = object ? object->Get<EntityComponent>() : nullptr;
        if (const auto sign = records ? records->GetComponentRaw<ShowMapCanvasComponent>() : nullptr)
            return cell->worldPos + PadOf(*sign->triggerListener) - object->Position();
    }
    return {};
}

/// An island or a row of the map. The go button carries the chosen floor's name too.
void Choose(Hands& hands, const std::string& title) {
    const auto isChoice = [&](const VisibleButton& button) {
        return button.name != "GoToFloor" && std::ranges::count(button.labels, title) > 0;
    };
    if (hands.PressWhenShown(isChoice, 0)) hands.Pause(panelSeconds);
}

/// Opens the map at an area's floors, for `decide` to press on from there. A map that is left open is closed as any
/// other pop-up is.
bool UseMap(Turn& turn, const FloorGroup& area, const std::function<bool()>& decide) {
    const std::optional<Vec3> pad = MapPad(turn);
    if (!pad || !turn.IsWithinReach(turn.survey.IndexAt(*pad))) return false;
    turn.Begin(Activity::Leaving, "by the map");
    if (!StepOnto(turn, *pad)) return true;
    turn.hands.Pause(panelSeconds);
    Choose(turn.hands, area.displayName);
    if (decide()) turn.hands.Pause(longestFarewell);
    return true;
}

}  // namespace

bool GoToFloor(Turn& turn, Ref<FloorDefinition> floor) {
    const GameEvent& hub = turn.game.Hub();
    if (const auto gate = OpenGate(turn, NextMode::NextFloor); gate && floor == hub.getNextFloorDefinition()) {
        const Vec3 pad = PadOf(*gate->triggerListener);
        if (!turn.IsWithinReach(turn.survey.IndexAt(pad))) return false;
        turn.Begin(Activity::Leaving, "by the gate");
        if (StepOnto(turn, pad)) turn.hands.Stand(longestFarewell);
        return true;
    }
    for (const Ref<FloorGroup>& area : hub.getAllFloorGroups()) {
        if (std::ranges::count(area->floors, floor) == 0) continue;
        return UseMap(turn, *area, [&] {
            Choose(turn.hands, floor->displayName);
            return turn.hands.Press("GoToFloor");
        });
    }
    return false;
}

bool LevelUp(Turn& turn, Ref<FloorGroup> area) {
    return UseMap(turn, *area, [&] {
        if (!turn.hands.Press("LevelUpArea")) return false;
        turn.hands.Pause(panelSeconds);
        return turn.hands.Press("LetsGo");
    });
}

}  // namespace Velmora::Auto
