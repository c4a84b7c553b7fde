/*
 * Enters a renderer in the scene's list while it is enabled; overrides must call these to stay
 * listed correctly.
 */
#include "engine/render/renderer.h"

#include "base/fields.h"
#include "engine/render/render_scene.h"

namespace Velmora {

void Renderer::Describe(Fields& fields) { fields("color", color)("blend", blend)("onTop", onTop); }
void Renderer::OnEnabled() { Engine::Get<RenderScene>().Add(*this); }
void Renderer::OnDisabled() { Engine::Get<RenderScene>().Remove(*this); }

}  // namespace Velmora
