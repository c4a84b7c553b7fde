// Base of the behaviours that show something in the world. Their fields are read at each drawing, so code and clips
// simply write to them.
#pragma once

#include "base/color.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace Velmora {

class DrawList;

class Renderer : public Behaviour {
public:
    /// Multiplies what is shown; alpha below 1 makes it see-through.
    Color color;
    BlendMode blend = BlendMode::Opaque;
    /// Drawn over the world, whatever stands in front.
    bool onTop = false;
    /// Below 1 a solid thing is drawn see-through, and keeps its shadow: so it is when it stands in the way of what
    /// must be seen. Apart from `color`, which clips animate, so that neither undoes the other. Not stored.
    float fade = 1;

    /// Adds what this shows now to the picture.
    virtual void Submit(DrawList& list) = 0;
    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderScene;
    size_t listIndex = 0;
};

}  // namespace Velmora
