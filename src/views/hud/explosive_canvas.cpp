/*
 * Links the button to the sales panel: a click on an empty stock opens the panel, once setup has
 * connected the two.
 */
#include "views/hud/explosive_canvas.h"

#include "base/fields.h"

namespace Velmora {

void ExplosiveCanvas::SetupUI(int explosiveCost) {
    explosiveButton->OnClickedWhenZero.Set(this, &ExplosiveCanvas::ShowAddExplosivePanel);
    addExplosivePanel->SetupUI(explosiveCost);
}

void ExplosiveCanvas::ShowUI(int count) {
    Self().SetActive(true);
    explosiveButton->UpdateUI(count);
}

void ExplosiveCanvas::ShowAddExplosivePanel() {
    // Raised first, so listeners act before the panel opens and reads its counts.
    OnAddExplosivePanelPreShown();
    addExplosivePanel->ShowUI();
}

void ExplosiveCanvas::Describe(Fields& fields) {
    fields("explosiveButton", explosiveButton)("addExplosivePanel", addExplosivePanel);
}

}  // namespace Velmora
