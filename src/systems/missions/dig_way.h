// The way to a stone that no walk reaches, through the other stones or the broken bridges that close it off: the
// floor's cells from where the player stands to the stone, stepping over open ground for nothing and over an obstacle
// for one more to clear. What the guide leads to then is the first obstacle of the way that needs the fewest cleared.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "base/math.h"

namespace Velmora {

class DigWay {
public:
    /// The width of a cell of the floor; stones stand at the middles of cells.
    static constexpr float CELL = 2;
    /// How many cells one search may look at, about four times a large floor.
    static constexpr int MOST_CELLS = 6000;

    /// `standsAt(middle)`: whether an obstacle, such as a stone, stands on the cell with that middle. The middle of the
    /// first obstacle on the way from `from` to the stone at `goal`; nothing when open ground alone leads there or no
    /// way does.
    std::optional<Vec3> FirstStone(Vec3 from, Vec3 goal, const std::function<bool(Vec3)>& standsAt);

    /// Whether open ground, on which a walk goes, lies at the middle of a cell. Ground comes and goes only with
    /// bridges, so what is found is kept until `Forget`.
    bool IsGround(Vec3 middle);
    void Forget() { ground.clear(); }

    /// Where a point falls on the floor's cells, in half metres, by which cells are known.
    static int64_t KeyOf(Vec3 point);

private:
    std::unordered_map<int64_t, bool> ground;
};

}  // namespace Velmora
