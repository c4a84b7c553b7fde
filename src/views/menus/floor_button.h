// One row of the floor map: the floor's picture, its unopened chests and its piece of the rope.
#pragma once

#include "base/signal.h"
#include "engine/scene/behaviour.h"
#include "views/menus/floor_map_ui_data.h"

namespace Velmora {

class Animator;
class Image;
class RectTransform;
class Text;

class FloorButton final : public Behaviour {
public:
    enum class FloorButtonMode { Locked, Selected, Unselected };
    /// Red while chests remain.
    enum class TreasureIconMode { Locked, Red, Green };

    /// Where the drill and the player's marker go, measured from the middle of the row's top edge.
    Ref<RectTransform> drillPos, youAreHerePos;
    Signal<void()> OnClicked;

    RectTransform& Rectangle() const;
    void SetupUI(const FloorButtonUIData& data);
    void Select() { SetMode(FloorButtonMode::Selected); }
    /// A locked row stays locked.
    void Unselect();
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void SetMode(FloorButtonMode mode);

    Ref<Image> iconImage, iconOutlineImage, ropeFill;
    Ref<Animator> treasureIcon;
    Ref<Text> nameText, treasureCountText;
    FloorButtonMode currentMode = FloorButtonMode::Locked;
};

}  // namespace Velmora
