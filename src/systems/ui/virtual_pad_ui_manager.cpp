/*
 * Listens to the one-finger touch events: a touch puts the pad's root under the finger, moves drag
 * the knob round that root, and an end or a cancel hides the whole pad.
 */
#include "systems/ui/virtual_pad_ui_manager.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "model/components/virtual_pad_ui.h"

namespace Velmora {

void VirtualPadUIManager::SetupEvent() {
    gameEvent->onOneTouchBegin.Add(this, &VirtualPadUIManager::ShowVirtualPad);
    gameEvent->onOneTouchMove.Add(this, &VirtualPadUIManager::MoveVirtualPad);
    gameEvent->onOneTouchEnded.Add(this, &VirtualPadUIManager::HideVirtualPad);
    gameEvent->onOneTouchCanceled.Add(this, &VirtualPadUIManager::HideVirtualPad);
}

void VirtualPadUIManager::ShowVirtualPad(Vec3 point) {
    virtualPadUI->virtualPadRoot->SetActive(true);
    virtualPadUI->virtualPadRoot->SetPosition(point);
    // Centres the knob, which would otherwise still stand where the last touch left it.
    MoveVirtualPad(point);
}

void VirtualPadUIManager::MoveVirtualPad(Vec3 point) {
    // The radius is in canvas units: 50 at a scale of 2 lets the knob stray 100 pixels from the
    // root.
    const float reach = virtualPadUI->radius * Canvas::ScaleFactor();
    virtualPadUI->padObject->Self().SetPosition(MoveTowards(virtualPadUI->virtualPadRoot->Position(), point, reach));
}

void VirtualPadUIManager::HideVirtualPad(Vec3) { virtualPadUI->virtualPadRoot->SetActive(false); }

}  // namespace Velmora
