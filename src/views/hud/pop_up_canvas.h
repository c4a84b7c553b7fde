// The one floating label of the screen. A new pop-up replaces the one that is showing.
#pragma once

#include "model/display/pop_up_parameter.h"
#include "views/game_canvas.h"

namespace Velmora {

class Animator;
class Image;
class RectTransform;
class Text;
struct RowLayout;

class PopUpCanvas final : public AGameCanvas {
public:
    using Parameter = PopUpParameter;

    /// Its state "show" ends with the label out of sight.
    Ref<Animator> panelAnimator;
    Ref<RectTransform> panel;
    Ref<Text> text;
    Ref<Image> icon;
    Ref<RowLayout> layoutGroup;
    int layoutPaddingLeftDefault = 0;
    int layoutPaddingLeftWithIcon = -64;

    void ShowUI(const Parameter& parameter);
    void Describe(Fields& fields) override;

private:
    void ShowUIModule(const Parameter& parameter);
};

}  // namespace Velmora
