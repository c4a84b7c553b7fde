#include "drive/panel_watch.h"

#include "drive/player_sight.h"
#include "engine/scene/scenes.h"
#include "services/local/local_ad_card.h"
#include "views/panel_switch.h"

namespace Velmora {
namespace {

/// How long after a tap a panel may take to come up in answer to it.
constexpr double answerSeconds = 1;
/// Panels are made with their scene, or seldom later, so a look for new ones now and then does.
constexpr double scanSeconds = 1;
/// A panel's blocker may take this long to cover the screen.
constexpr double coverSeconds = 0.5;

/// Every behaviour of the loaded scenes, inactive ones too, in the order of a walk over their trees. It takes no
/// reference to those it passes over: they are most of a floor, and a look with one each cost a tenth of the game's
/// own work.
template <class Visit>
void ForEachBehaviour(const SceneObject& object, const Visit& visit) {
    for (const std::unique_ptr<Behaviour>& behaviour : object.Behaviours()) visit(behaviour.get());
    for (const SceneObject* child : object.Children()) ForEachBehaviour(*child, visit);
}

template <class Visit>
void ForEachBehaviour(const Visit& visit) {
    for (Ref<Scene> scene : Scenes::Loaded())
        for (const SceneObject* root : scene->Roots()) ForEachBehaviour(*root, visit);
}

}  // namespace

void PanelWatch::NoteTap(double now) {
    lastTap = now;
    hasClosedSinceTap = false;
}

bool PanelWatch::IsOpen(const Watched& one) const {
    if (!one.owner) return false;
    if (!one.panelSwitch) return static_cast<const LocalAdCard&>(*one.owner).IsOpen();
    return one.panelSwitch->IsShowing() && one.owner->Self().IsActiveInHierarchy();
}

bool PanelWatch::MayHaveNewPanels() const {
    return PanelSwitch::MadeSoFar() != switchesAtScan || Scenes::Loaded() != scenesAtScan;
}

void PanelWatch::Rescan(bool countsOpenOnes) {
    std::erase_if(watched, [](const Watched& one) { return !one.owner; });
    // Most of a floor's objects are no panel, and the walk over them all costs a share of a frame's work.
    if (!MayHaveNewPanels()) return;
    switchesAtScan = PanelSwitch::MadeSoFar();
    scenesAtScan = Scenes::Loaded();
    const std::unordered_map<const Behaviour*, const PanelSwitch*> switches = PanelSwitch::ByOwner();
    ForEachBehaviour([&](Behaviour* behaviour) {
        const auto found = switches.find(behaviour);
        const PanelSwitch* panelSwitch = found == switches.end() ? nullptr : found->second;
        const bool isAdCard = dynamic_cast<const LocalAdCard*>(behaviour) != nullptr;
        if ((!panelSwitch && !isAdCard) ||
            std::ranges::find(watched, behaviour, [](const Watched& one) { return one.owner.Get(); }) != watched.end())
            return;
        Watched one{behaviour, panelSwitch};
        // A panel that came with a new scene and is up already came up by itself.
        one.wasOpen = !countsOpenOnes && IsOpen(one);
        watched.push_back(one);
    });
}

std::vector<std::string> PanelWatch::Look(double now) {
    if (now >= nextScan) {
        Rescan(hasScanned);
        hasScanned = true;
        nextScan = now + scanSeconds;
    }
    // Closings first: a panel that takes the place of another in the same frame follows it.
    std::vector<Watched*> opening;
    for (Watched& one : watched) {
        const bool isOpen = IsOpen(one);
        if (isOpen == one.wasOpen) continue;
        one.wasOpen = isOpen;
        isOpen ? opening.push_back(&one) : void(hasClosedSinceTap = true);
    }
    if (now - lastTap > answerSeconds || hasClosedSinceTap)
        for (const Watched* one : opening) unasked.push_back({one->owner, now + coverSeconds});
    std::vector<std::string> interruptions;
    if (unasked.empty()) return interruptions;
    const bool isModal = IsModalUp();
    std::erase_if(unasked, [&](const Opening& opened) {
        if (isModal && opened.panel) interruptions.push_back(opened.panel->Self().name);
        return isModal || now > opened.until;
    });
    return interruptions;
}

}  // namespace Velmora
