#include "model/grid/fence_outline.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace Velmora {
namespace {

using Cells = std::set<std::pair<int, int>>;

/// The pieces of one square of the lattice through the cells' centres, from the four cells at its corners.
void AddSquare(const Cells& open, Vec2Int low, std::vector<FenceSegment>& pieces) {
    // Counter-clockwise from the lowest corner, and the midpoints of the sides that follow each corner.
    const Vec2Int corners[4] = {low, low + Vec2Int{1, 0}, low + Vec2Int{1, 1}, low + Vec2Int{0, 1}};
    bool isOpen[4];
    for (int i = 0; i < 4; ++i) isOpen[i] = open.contains({corners[i].x, corners[i].y});
    const auto middle = [&](int side) { return (Vec2{corners[side]} + Vec2{corners[(side + 1) % 4]}) / 2.0f; };
    const Vec2 centre = Vec2{low} + 0.5f;
    const auto add = [&](Vec2 a, Vec2 b, Vec2 toward) {
        const Vec2 along = b - a;
        Vec2 normal{-along.y, along.x};
        if (glm::dot(normal, toward - (a + b) / 2.0f) < 0) normal = -normal;
        pieces.push_back({a, b, Normalized(normal)});
    };

    const int count = static_cast<int>(std::ranges::count(isOpen, true));
    if (count == 0 || count == 4) return;
    for (int i = 0; i < 4; ++i) {
        const int before = (i + 3) % 4, after = (i + 1) % 4;
        // A corner unlike both its neighbours is cut off: an open one alone, a closed one among open ones, and each
        // open corner of a square whose open cells meet only at the centre.
        if (isOpen[i] != isOpen[before] && isOpen[i] != isOpen[after] && (isOpen[i] || count == 3))
            add(middle(before), middle(i), isOpen[i] ? Vec2{corners[i]} : centre);
    }
    if (count == 2) {
        for (int i = 0; i < 4; ++i) {
            const int after = (i + 1) % 4;
            // Two open corners side by side: the line crosses the square between the other two sides.
            if (isOpen[i] && isOpen[after])
                add(middle((i + 3) % 4), middle(after), (Vec2{corners[i]} + Vec2{corners[after]}) / 2.0f);
        }
    }
}

/// Joins the pieces that lie on one line, face one way and follow one another.
std::vector<FenceSegment> Joined(const std::vector<FenceSegment>& pieces) {
    constexpr float grain = 1000;
    const auto round = [](float value) { return static_cast<long>(std::lround(value * grain)); };
    // By direction, open side and where the line lies across its direction: the spans along it.
    std::map<std::tuple<long, long, long, long, long>, std::vector<std::pair<float, float>>> lines;
    std::map<std::tuple<long, long, long, long, long>, std::pair<Vec2, Vec2>> frames;
    for (const FenceSegment& piece : pieces) {
        Vec2 along = Normalized(piece.to - piece.from);
        if (along.x < -1e-4f || (std::abs(along.x) <= 1e-4f && along.y < 0)) along = -along;
        const Vec2 across{-along.y, along.x};
        const auto key = std::tuple(round(along.x), round(along.y), round(piece.open.x), round(piece.open.y),
                                    round(glm::dot(piece.from, across)));
        const float start = glm::dot(piece.from, along), end = glm::dot(piece.to, along);
        lines[key].emplace_back(std::min(start, end), std::max(start, end));
        frames[key] = {along, across * glm::dot(piece.from, across)};
    }
    std::vector<FenceSegment> joined;
    for (auto& [key, spans] : lines) {
        const auto [along, base] = frames[key];
        const Vec2 open{std::get<2>(key) / grain, std::get<3>(key) / grain};
        std::ranges::sort(spans);
        std::pair<float, float> run = spans.front();
        const auto flush = [&] {
            joined.push_back({base + along * run.first, base + along * run.second, Normalized(open)});
        };
        for (const auto& span : spans) {
            if (span.first <= run.second + 1e-3f) {
                run.second = std::max(run.second, span.second);
            } else {
                flush();
                run = span;
            }
        }
        flush();
    }
    return joined;
}

}  // namespace

std::vector<FenceSegment> FenceOutline(const std::vector<Vec2Int>& walkableCells) {
    Cells open;
    for (Vec2Int cell : walkableCells) open.emplace(cell.x, cell.y);
    std::set<std::pair<int, int>> squares;
    for (Vec2Int cell : walkableCells)
        for (int y = -1; y <= 0; ++y)
            for (int x = -1; x <= 0; ++x) squares.emplace(cell.x + x, cell.y + y);
    std::vector<FenceSegment> pieces;
    for (const auto& [x, y] : squares) AddSquare(open, {x, y}, pieces);
    return Joined(pieces);
}

}  // namespace Velmora
