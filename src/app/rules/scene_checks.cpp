/*
 * Holds the game scene to what the running game relies on and reports breaches as findings.
 * CheckScene is the way in: it looks up the GameMain first and stops if there is none, since the
 * entity check reads that object's list of parents. Camera, entities, interface, quest counters
 * and shop cards are then gone through in turn, and a finding in one does not keep the next from
 * running.
 */
#include <algorithm>

#include "app/game_main.h"
#include "app/rules/rule_checks.h"
#include "app/rules/templates.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "model/grid/floor_grid_generator_component.h"
#include "views/fade_layer.h"
#include "views/hud/quest_canvas.h"
#include "views/menus/shop/shop_panel.h"

namespace Velmora {
namespace {

constexpr float widestFieldOfView = 40;
/// What the camera may see on the tallest screen, with the distance that it moves between two rounds of spawning.
constexpr MinMax spawnedAlongZ{-25, 35};

// A generator's range may be wider than spawnedAlongZ but must contain it: -30 to 35 passes, while
// -20 to 40 fails at its lower end.
void CheckView(Ref<SceneObject> scene, const Findings& findings) {
    const Ref<Camera> camera = scene->GetInChildren<Camera>(true);
    findings.Require(camera && camera->fieldOfView <= widestFieldOfView,
                     "needs a camera whose fieldOfView is at most {}", widestFieldOfView);
    for (const Ref<EntityComponent>& entity : scene->GetAllInChildren<EntityComponent>(true))
        if (const auto generator = entity->GetComponentRaw<FloorGridGeneratorComponent>())
            findings.Require(generator->generateRangeZ.min <= spawnedAlongZ.min &&
                                 generator->generateRangeZ.max >= spawnedAlongZ.max,
                             "generateRangeZ must cover {} to {}", spawnedAlongZ.min, spawnedAlongZ.max);
}

void CheckEntities(Ref<SceneObject> scene, const GameMain& main, const Findings& findings) {
    for (const Ref<EntityComponent>& entity : scene->GetAllInChildren<EntityComponent>(true)) {
        const SceneObject& object = entity->Self();
        // The direct parent is what counts, so an entity nested one object deeper is reported too.
        findings.Require(std::ranges::count(main.existEntitiesParents, object.Parent()) > 0,
                         "\"{}\" becomes no entity unless it is a direct child of one of existEntitiesParents",
                         object.name);
        // Objects without a Canvas may start inactive.
        findings.Require(object.IsActiveSelf() || !object.Get<Canvas>(), "the canvas root \"{}\" must start active",
                         object.name);
    }
}

}  // namespace

void CheckScene(Ref<SceneObject> scene, const ResourcesData& data, const Findings& findings) {
    const Ref<GameMain> main = scene->GetInChildren<GameMain>(true);
    if (!findings.Require(static_cast<bool>(main), "needs a GameMain")) return;
    findings.Require(main->fadeLayer && main->fadeLayer->Self().GetInChildren<Slider>(true),
                     "needs a fade layer with a slider below it");
    CheckView(scene, findings);
    CheckEntities(scene, *main, findings);
    CheckInterface(scene, data, findings);
    // A scene with no quest canvas passes, as does one with no shop panel below.
    for (const Ref<QuestCanvas>& quest : scene->GetAllInChildren<QuestCanvas>(true))
        findings.Require(quest->countText && quest->countText->text == "0/1", "the quest count must start as \"0/1\"");
    for (const Ref<ShopPanel>& shop : scene->GetAllInChildren<ShopPanel>(true))
        CheckShop(*shop, data, findings.About("shop"));
}

}  // namespace Velmora
