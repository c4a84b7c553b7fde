// How every panel comes and goes. Showing activates the panel and raises its animator's "boo_show"; hiding lowers the
// flag and switches the panel off once the hide clip has had its time. A view keeps one as a member:
//
//     PanelSwitch panelSwitch{this, 0.66f};
//     void Describe(Fields& fields) override { panelSwitch.Describe(fields); ... }
//     void ShowUI(Data data) { if (panelSwitch.Show()) Fill(data); }
//     void HideUI() { if (panelSwitch.Hide()) OnHidden(); }
#pragma once

#include <functional>
#include <unordered_map>

#include "engine/scene/behaviour.h"

namespace Velmora {

class Animator;
class Canvas;

class PanelSwitch final : public Object {
public:
    /// When the canvas goes back from the front to the default sorting order.
    enum class OrderReset { AtHide, AfterDelay, Never };
    /// The hide delay of a panel that is only animated out and stays active.
    static constexpr float staysActive = -1;

    /// The owner's own object unless authored.
    Ref<SceneObject> panel;
    /// The panel's own unless authored. A panel need not have one.
    Ref<Animator> animator;
    /// Brought to the front while the panel shows. Not set for world prompts and for panels inside another.
    Ref<Canvas> canvas;

    /// The hide delay is in scaled seconds.
    PanelSwitch(Behaviour* owner, float hideDelay, OrderReset orderReset = OrderReset::AtHide);
    PanelSwitch(const PanelSwitch&) = delete;
    ~PanelSwitch() override;

    /// The switch of a view, for checks that look into templates; null for a behaviour that has none.
    static const PanelSwitch* Of(const Behaviour& owner);
    /// Every switch there is, with the behaviour that owns it, for a look over many behaviours at once.
    static std::unordered_map<const Behaviour*, const PanelSwitch*> ByOwner();
    /// How many switches have been made so far, so that a look over all behaviours can tell when it would find no new
    /// one.
    static uint64_t MadeSoFar();
    /// Scaled seconds from a hide to the panel's switching off, or `staysActive`.
    float HideDelay() const { return hideDelay; }

    bool IsShowing() const { return isShowing; }
    bool IsHiding() const { return hideSequence.IsRunning(); }
    Ref<SceneObject> Panel() const;

    /// False, and nothing happens, when it is showing already.
    bool Show();
    /// False, and nothing happens, when it is not showing. `afterDelay` runs once the panel is off, and not at all when
    /// it is shown again first.
    bool Hide(std::function<void()> afterDelay = {});
    /// The same without the guard.
    void ForceShow();
    void ForceHide(std::function<void()> afterDelay = {});
    /// Off at once, with no animation.
    void HideNow();
    /// For a panel with `OrderReset::Never` whose canvas is put back at a time of its own.
    void ResetOrder();

    /// Lists "panel", "animator" and "canvas".
    void Describe(Fields& fields) override;

private:
    void SetShowing(bool showing);
    Routine HideIE(std::function<void()> afterDelay);
    void FinishHiding(const std::function<void()>& afterDelay);

    Behaviour* owner;
    float hideDelay;
    OrderReset orderReset;
    bool isShowing = false;
    Routine hideSequence;
};

}  // namespace Velmora
