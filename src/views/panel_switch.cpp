/*
 * Switches panels on and off and keeps a register of the switches that exist. Show and Hide check
 * the state and pass on to ForceShow and ForceHide, which go through SetShowing to set the flag
 * and drop any pending hide. A delayed hide waits in HideIE, and both it and the immediate ways
 * end in FinishHiding.
 */
#include "views/panel_switch.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/widgets/canvas.h"
#include "model/display/sorting_order.h"

namespace Velmora {
namespace {

/// Every switch that exists, templates' included. Views hold theirs as plain members, which nothing else lists.
std::vector<const PanelSwitch*>& AllSwitches() {
    static std::vector<const PanelSwitch*> all;
    return all;
}

// Counts constructions and never goes down, unlike the size of the list.
uint64_t made = 0;

}  // namespace

PanelSwitch::PanelSwitch(Behaviour* owner, float hideDelay, OrderReset orderReset)
    : owner(owner), hideDelay(hideDelay), orderReset(orderReset) {
    AllSwitches().push_back(this);
    ++made;
}

// The list holds plain pointers, so a switch has to leave it before its memory goes.
PanelSwitch::~PanelSwitch() { std::erase(AllSwitches(), this); }

const PanelSwitch* PanelSwitch::Of(const Behaviour& owner) {
    const auto found = std::ranges::find(AllSwitches(), &owner, [](const PanelSwitch* one) { return one->owner; });
    return found == AllSwitches().end() ? nullptr : *found;
}

std::unordered_map<const Behaviour*, const PanelSwitch*> PanelSwitch::ByOwner() {
    std::unordered_map<const Behaviour*, const PanelSwitch*> byOwner;
    // The first of an owner's switches, as `Of` finds it.
    for (const PanelSwitch* one : AllSwitches()) byOwner.emplace(one->owner, one);
    return byOwner;
}

uint64_t PanelSwitch::MadeSoFar() { return made; }

Ref<SceneObject> PanelSwitch::Panel() const { return panel ? panel : owner->GetSceneObject(); }

bool PanelSwitch::Show() {
    if (isShowing) return false;
    ForceShow();
    return true;
}

bool PanelSwitch::Hide(std::function<void()> afterDelay) {
    if (!isShowing) return false;
    ForceHide(std::move(afterDelay));
    return true;
}

void PanelSwitch::ForceShow() {
    Panel()->SetActive(true);
    SetShowing(true);
    if (canvas) canvas->sortingOrder = SORTING_ORDER_FRONT;
}

void PanelSwitch::ForceHide(std::function<void()> afterDelay) {
    SetShowing(false);
    if (orderReset == OrderReset::AtHide) ResetOrder();
    // Such a panel never reaches FinishHiding, so afterDelay isn't called and an AfterDelay order
    // reset doesn't happen.
    if (hideDelay == staysActive) return;
    // Nothing runs on an inactive object, and nobody would see the clip.
    if (owner->Self().IsActiveInHierarchy())
        hideSequence = owner->StartRoutine(HideIE(std::move(afterDelay)));
    else
        FinishHiding(afterDelay);
}

// A hide still waiting is stopped and its callback dropped with it; no new callback is taken.
void PanelSwitch::HideNow() {
    SetShowing(false);
    if (orderReset == OrderReset::AtHide) ResetOrder();
    FinishHiding({});
}

void PanelSwitch::ResetOrder() {
    if (canvas) canvas->sortingOrder = SORTING_ORDER_DEFAULT;
}

void PanelSwitch::SetShowing(bool showing) {
    isShowing = showing;
    // Runs for both directions. With a delay of 0.66 seconds, a show 0.3 seconds after the hide
    // stops the routine here; otherwise it would switch the visible panel off 0.36 seconds later.
    hideSequence.Stop();
    if (!animator) animator = Panel()->Get<Animator>();
    if (animator) animator->SetBool("boo_show", showing);
}

// The callback is taken by value, so it lives in the routine throughout the wait.
Routine PanelSwitch::HideIE(std::function<void()> afterDelay) {
    co_await WaitSeconds(hideDelay);
    FinishHiding(afterDelay);
}

void PanelSwitch::FinishHiding(const std::function<void()>& afterDelay) {
    Panel()->SetActive(false);
    if (orderReset == OrderReset::AfterDelay) ResetOrder();
    // Comes last, so the callback finds the panel off and the sorting order already put back.
    if (afterDelay) afterDelay();
}

void PanelSwitch::Describe(Fields& fields) { fields("panel", panel)("animator", animator)("canvas", canvas); }

}  // namespace Velmora
