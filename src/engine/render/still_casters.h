// Tells the shadow casters that stand still from those that move, so that the shadows of the ones that stand still are
// drawn once into the shadow map's still layer and only the others in every picture. Most of what casts a shadow, the
// ground, the rocks and the buildings, stands still for many pictures on end; the miners and the player seldom do.
//
// A caster stands still when it has been the same mesh, of the same revision, in the same place for a while.
// The layer is drawn anew when one that it holds has moved or gone where its shadow could be seen, when more casters
// have stood still outside it than in it for a while, or when the shadow map has moved off it.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "base/object.h"
#include "engine/render/draw_list.h"

namespace Velmora {

class StillCasters {
public:
    /// What has stood still for half a second of pictures is taken to stay so, as is what its renderer says has stood
    /// still for a while, even where it has just come into sight. A miner's leg between two steps, or a rock between
    /// two blows, stands still for a few pictures only.
    static constexpr int picturesToStandStill = 30;
    /// What comes into sight as the camera moves stands still outside the layer at first. It is let in no sooner than
    /// this many pictures after the layer was drawn, so that a layer laid where the camera has just arrived is not
    /// laid again at once.
    static constexpr int picturesBeforeRedrawing = 10;

    /// Sorts the casters of a gathered list. When the layer must be drawn anew, gives true and leaves in `still` what
    /// it is to hold. Then takes out of the list's shadow pass whatever the layer holds. `isLayerInPlace` is false when
    /// the shadow map has moved off the layer, or when there is none.
    bool Sort(DrawList& list, bool isLayerInPlace);
    /// The casters for the still layer, once `Sort` has said that it is to be drawn anew.
    DrawList still;

private:
    struct Held {
        Ref<Mesh> mesh;
        Bounds bounds;
    };

    static uint64_t KeyOf(const DrawList::Item& item);
    bool IsStale(const DrawList& list, bool isLayerInPlace) const;

    /// For each caster of the last picture, in how many pictures on end it has stood so.
    std::unordered_map<uint64_t, int> ages;
    /// What the still layer holds.
    std::unordered_map<uint64_t, Held> held;
    int picturesSinceDrawn = 0;
};

}  // namespace Velmora
