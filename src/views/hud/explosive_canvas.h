// Holds the TNT button and the panel that sells TNT. It stays off until the player has had some.
#pragma once

#include "views/hud/explosive_button.h"
#include "views/menus/add_explosive_panel.h"

namespace Velmora {

class ExplosiveCanvas final : public Behaviour {
public:
    Ref<ExplosiveButton> explosiveButton;
    Ref<AddExplosivePanel> addExplosivePanel;
    Signal<void()> OnAddExplosivePanelPreShown;

    void SetupUI(int explosiveCost);
    void ShowUI(int count);
    void HideUI() { Self().SetActive(false); }
    void ShowAddExplosivePanel();

    void Describe(Fields& fields) override;
};

}  // namespace Velmora
