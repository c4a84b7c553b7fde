// The floor as it is now, cell by cell, including what has not spawned yet; and the quickest ways across it.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "drive/driven_game.h"
#include "model/definitions/drop_item_attribute.h"

namespace Velmora {
struct BridgeComponent;
struct FloorGrid;
struct FloorSaveData;
struct NaturalResourceComponent;
struct NaturalResourceData;
struct ProxyCell;
}  // namespace Velmora

namespace Velmora::Auto {

class Sight;

struct Square {
    /// `Unseen` is passed by as a wall is, until the player has looked.
    enum class Kind { Closed, Open, Stone, BrokenBridge, BridgeUnderRepair, Unseen };

    Kind kind = Kind::Closed;
    /// Set where a stone stands, and where one left drops that have not spawned.
    Ref<DropItemAttribute> yield;
    int pieces = 0;
    int durability = 0;
    Ref<NaturalResourceComponent> stone;
    bool hasChest = false;
    /// The cell's stand-in, as long as its object has not spawned.
    std::shared_ptr<ProxyCell> unspawned;
};

class Survey {
public:
    static constexpr float cellWidth = 2;

    /// With a sight, the squares that it has not seen are `Unseen`, whatever lies there.
    explicit Survey(const DrivenGame& game, const Sight* sight = nullptr);

    /// The cells that the squares cover, a rim included.
    static Rect Extent(const FloorGrid& grid);

    /// Squares are numbered row by row, and a closed rim takes whatever lies outside.
    int IndexOf(Vec2Int cell) const;
    int IndexAt(Vec3 point) const;
    Vec3 CenterOf(int index) const;
    int Count() const { return static_cast<int>(squares.size()); }

    std::vector<Square> squares;
    int width = 0;

private:
    Vec2Int CellOf(int index) const { return corner + Vec2Int{index % width, index / width}; }
    void AddBridges(const FloorGrid& grid, const FloorSaveData& saved);
    void AddObjects(const DrivenGame& game, const FloorGrid& grid, const FloorSaveData& saved);
    void AddStone(int index, const NaturalResourceData& data, int durability);
    void CloseBuiltOver(int index);

    Vec2Int corner{0};
};

/// How fast the player gets on.
struct Pace {
    float unitsPerSecond = 1;
    float damagePerHit = 1;
    float secondsPerHit = 1;

    float SecondsToBreak(int durability) const;
};

/// From one square to all others, digging and repairing where that is quicker than going round.
class Routes {
public:
    static constexpr float never = 1e9f;

    Routes(const Survey& survey, int start, const Pace& pace);

    struct Way {
        /// To the square itself: a stone on it is not counted.
        float seconds = never;
        int previous = -1;
        /// The first stone or bridge before the square, if any.
        int obstacle = -1;
    };

    const Way& To(int index) const { return ways[index]; }
    bool Reaches(int index) const { return ways[index].seconds < never; }

private:
    std::vector<Way> ways;
};

}  // namespace Velmora::Auto
