/*
 * Sets a sign's text and its animator's mode.
 */
#include "views/world/next_floor_canvas.h"

#include "engine/animation/animator.h"
#include "engine/widgets/text.h"

namespace Velmora {

void NextFloorCanvas::Init(std::string label) { text->SetText(std::move(label)); }

// `int_mode` receives the enum's position, `Enter` as 1, so reordering `AnimationMode` changes
// what the animator is told.
void NextFloorCanvas::PlayAnimation(AnimationMode mode) {
    Self().Get<Animator>()->SetInteger("int_mode", static_cast<int>(mode));
}

void NextFloorCanvas::Describe(Fields& fields) { fields("text", text); }

}  // namespace Velmora
