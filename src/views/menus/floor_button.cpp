/*
 * Draws one floor's row from its record and keeps the row's mode, which is also handed to the
 * animator. SetupUI derives the mode first and the chest icon and rope from it; afterwards a
 * click, Select or Unselect changes the mode alone. A row doesn't touch the other rows, so
 * clearing the earlier selection is left to its owner.
 */
#include "views/menus/floor_button.h"

#include "engine/animation/animator.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "model/definitions/floor_definition.h"

namespace Velmora {
namespace {

using Mode = FloorButton::FloorButtonMode;
using TreasureMode = FloorButton::TreasureIconMode;

// Selection is tested before the lock, so a selected row never counts as locked.
Mode GetMode(const FloorButtonUIData& data) {
    if (data.isSelected) return Mode::Selected;
    return data.isUnlocked ? Mode::Unselected : Mode::Locked;
}

// An open row with 3 chests gets Red and one with 0 gets Green; a locked row ignores the count.
TreasureMode GetTreasureIconMode(Mode mode, int treasureCount) {
    if (mode == Mode::Locked) return TreasureMode::Locked;
    return treasureCount > 0 ? TreasureMode::Red : TreasureMode::Green;
}

}  // namespace

void FloorButton::Describe(Fields& fields) {
    fields("iconImage", iconImage)("iconOutlineImage", iconOutlineImage)("nameText", nameText);
    fields("treasureIcon", treasureIcon)("treasureCountText", treasureCountText)("ropeFill", ropeFill);
    fields("drillPos", drillPos)("youAreHerePos", youAreHerePos);
}

void FloorButton::OnCreated() {
    Self().Get<Button>()->onClick.Add(this, [this] {
        // The row is selected before the signal goes out, so a handler that unselects rows must
        // spare this one or select it again.
        Select();
        OnClicked();
    });
}

RectTransform& FloorButton::Rectangle() const { return *Self().Get<RectTransform>(); }

void FloorButton::SetupUI(const FloorButtonUIData& data) {
    iconImage->sprite = data.icon;
    iconOutlineImage->sprite = data.iconOutline;
    nameText->SetText(data.floorDefinition->displayName);
    // Must come before the chest icon and the rope, which read the currentMode that it sets.
    SetMode(GetMode(data));
    treasureCountText->SetText(std::to_string(data.treasureCount));
    treasureIcon->SetInteger("int_mode", static_cast<int>(GetTreasureIconMode(currentMode, data.treasureCount)));
    ropeFill->fillAmount = currentMode == Mode::Locked ? 0 : 1;
    Self().Get<Button>()->interactable = data.isUnlocked;
}

void FloorButton::Unselect() {
    if (currentMode == Mode::Selected) SetMode(Mode::Unselected);
}

// Mode changes go through here, so the field and the animator agree. The animator gets the enum's
// position, 0 for Locked, 1 for Selected and 2 for Unselected, so reordering the enum would change
// what it plays.
void FloorButton::SetMode(Mode mode) {
    currentMode = mode;
    Self().Get<Animator>()->SetInteger("int_mode", static_cast<int>(mode));
}

}  // namespace Velmora
