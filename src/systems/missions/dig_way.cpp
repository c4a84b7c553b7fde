#include "systems/missions/dig_way.h"

#include <deque>

#include "engine/navigation/navigation.h"

namespace Velmora {
namespace {

/// Ground nearer the middle than this belongs to the cell; a wall's or a prop's cell has none that near.
constexpr float groundReach = 0.5f;

struct Step {
    int x, z;
};

constexpr Step sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

int64_t DigWay::KeyOf(Vec3 point) {
    const auto half = [](float metres) { return static_cast<int64_t>(std::lround(metres * 2)); };
    return (half(point.x) << 32) ^ (half(point.z) & 0xffffffff);
}

bool DigWay::IsGround(Vec3 middle) {
    const auto [known, isNew] = ground.try_emplace(KeyOf(middle), false);
    if (isNew) known->second = Navigation::SamplePosition(middle, groundReach).has_value();
    return known->second;
}

std::optional<Vec3> DigWay::FirstStone(Vec3 from, Vec3 goal, const std::function<bool(Vec3)>& standsAt) {
    // Cells counted from the goal's, which lies on the floor's grid as every stone does.
    const auto middleOf = [&](Step cell) {
        return Vec3{goal.x + static_cast<float>(cell.x) * CELL, from.y, goal.z + static_cast<float>(cell.z) * CELL};
    };
    const Step start{static_cast<int>(std::lround((from.x - goal.x) / CELL)),
                     static_cast<int>(std::lround((from.z - goal.z) / CELL))};
    struct Visit {
        int stones;
        /// The first stone on the way here, as a cell; none yet while the way crosses only ground.
        std::optional<Step> first;
    };
    std::unordered_map<int64_t, Visit> visited;
    const auto keyOf = [](Step cell) { return (int64_t{cell.x} << 32) ^ (int64_t{cell.z} & 0xffffffff); };
    // Stepping onto ground costs nothing and onto a stone one, so a queue served from both ends finds the cheapest.
    std::deque<std::pair<Step, Visit>> queue{{start, {0, std::nullopt}}};
    while (!queue.empty() && std::ssize(visited) < MOST_CELLS) {
        const auto [cell, visit] = queue.front();
        queue.pop_front();
        if (const auto [known, isNew] = visited.try_emplace(keyOf(cell), visit); !isNew) {
            if (known->second.stones <= visit.stones) continue;
            known->second = visit;
        }
        if (cell.x == 0 && cell.z == 0) return visit.first ? std::optional(middleOf(*visit.first)) : std::nullopt;
        for (const Step side : sides) {
            const Step next{cell.x + side.x, cell.z + side.z};
            const auto known = visited.find(keyOf(next));
            if (known != visited.end() && known->second.stones <= visit.stones) continue;
            const Vec3 middle = middleOf(next);
            const bool isGoal = next.x == 0 && next.z == 0;
            if (isGoal || standsAt(middle)) {
                std::optional<Step> first = visit.first;
                if (!first && !isGoal) first = next;
                queue.push_back({next, {visit.stones + 1, first}});
            } else if (IsGround(middle)) {
                queue.push_front({next, visit});
            }
        }
    }
    return std::nullopt;
}

}  // namespace Velmora
