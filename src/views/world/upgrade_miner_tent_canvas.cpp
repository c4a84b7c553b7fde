/*
 * Turns a coin count into the short text on the tent's sign, and swaps its icon and animation on
 * request.
 */
#include "views/world/upgrade_miner_tent_canvas.h"

#include "base/fields.h"
#include "base/utility/view_base_calculator.h"
#include "engine/animation/animator.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace Velmora {

void UpgradeMinerTentCanvas::UpdateUI(int coinCount) {
    coinText->SetText(ViewBaseCalculator::TranslateShortAmount(coinCount));
}

void UpgradeMinerTentCanvas::SetCoinIcon(Ref<Sprite> icon) { coinIcon->sprite = icon; }

void UpgradeMinerTentCanvas::PlayAnimation(AnimationMode mode) {
    // The animator gets the mode as its place in the enum, Idle 0, Enter 1 and Max 2, so
    // reordering the enumerators changes which state it plays.
    Self().Get<Animator>()->SetInteger("int_mode", static_cast<int>(mode));
}

void UpgradeMinerTentCanvas::Describe(Fields& fields) { fields("coinText", coinText)("coinIcon", coinIcon); }

}  // namespace Velmora
