#include "engine/render/quad_atlas.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/side_by_side.h"
#include "engine/assets/sprite.h"

namespace Velmora {
namespace {

constexpr int cellsAcross = 8;
constexpr int cellSize = 256;
constexpr int levels = 4;
/// Wide enough that neighbours stay apart at the smallest level.
constexpr int margin = 1 << (levels - 1);
constexpr int pictureSize = cellSize - 2 * margin;
constexpr int shapeCount = static_cast<int>(QuadShape::Puff) + 1;

/// The brightness and the opacity of a shape at a point of -1 to 1.
Vec2 Sample(QuadShape shape, Vec2 point) {
    const float distance = Length(point);
    const auto inside = [](float value, float edge, float blur) { return glm::smoothstep(0.0f, blur, edge - value); };
    switch (shape) {
        case QuadShape::Soft: return {1, std::pow(inside(distance, 1, 1), 1.5f)};
        case QuadShape::Disc: return {1, inside(distance, 1, 0.03f)};
        case QuadShape::Ring: return {1, inside(std::abs(distance - 0.92f), 0.08f, 0.03f)};
        case QuadShape::Star: {
            const float spikes =
                inside(std::pow(std::abs(point.x), 0.55f) + std::pow(std::abs(point.y), 0.55f), 1, 0.1f);
            return {1, std::max(spikes, inside(distance, 0.7f, 0.7f) * 0.5f)};
        }
        case QuadShape::Square: return {1, 1};
        case QuadShape::Puff: {
            const float rim = 0.84f + 0.16f * std::abs(std::sin(std::atan2(point.y, point.x) * 2.5f));
            return {0.86f + 0.14f * inside(Distance(point, {-0.14f, -0.16f}), 0.76f, 0.2f),
                    inside(distance, rim, 0.08f)};
        }
    }
    return {};
}

/// A picture in the middle of a cell, with the cell's smaller levels of detail, largest first.
std::vector<std::vector<uint8_t>> CellLevels(Vec2Int size, const std::vector<uint8_t>& pixels) {
    std::vector<uint8_t> level(cellSize * cellSize * 4);
    for (int row = 0; row < size.y; ++row)
        std::copy_n(&pixels[4 * row * size.x], 4 * size.x, &level[4 * ((row + margin) * cellSize + margin)]);
    // Each cell makes its own smaller levels, as making them for the whole texture would cost a software rasteriser
    // a tenth of a second for every new picture. The colours are premultiplied, so a plain average is right.
    std::vector<std::vector<uint8_t>> levelsOfCell;
    for (int index = 0, side = cellSize; index < levels; ++index, side /= 2) {
        std::vector<uint8_t> smaller(side / 2 * side / 2 * 4);
        for (int y = 0; y < side / 2; ++y)
            for (int x = 0; x < side / 2; ++x)
                for (int channel = 0; channel < 4; ++channel) {
                    const auto at = [&](int dx, int dy) {
                        return level[4 * ((2 * y + dy) * side + 2 * x + dx) + channel];
                    };
                    smaller[4 * (y * side / 2 + x) + channel] =
                        static_cast<uint8_t>((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1) + 2) / 4);
                }
        levelsOfCell.push_back(std::exchange(level, std::move(smaller)));
    }
    return levelsOfCell;
}

/// The drawn shapes' cells, in the order of the shapes.
std::vector<std::vector<std::vector<uint8_t>>> ShapeCells() {
    std::vector<std::vector<std::vector<uint8_t>>> cells;
    for (int shape = 0; shape < shapeCount; shape++) {
        std::vector<uint8_t> pixels;
        for (int i = 0; i < pictureSize * pictureSize; i++) {
            const Vec2 point = (Vec2(i % pictureSize, i / pictureSize) + 0.5f) * (2.0f / pictureSize) - 1.0f;
            const Vec2 sample = Sample(static_cast<QuadShape>(shape), point);
            pixels.insert(pixels.end(), 3, static_cast<uint8_t>(sample.x * sample.y * 255));
            pixels.push_back(static_cast<uint8_t>(sample.y * 255));
        }
        cells.push_back(CellLevels(Vec2Int{pictureSize}, pixels));
    }
    return cells;
}

Vec2Int CornerOf(int cell) { return Vec2Int{cell % cellsAcross, cell / cellsAcross} * cellSize; }

}  // namespace

QuadAtlas::QuadAtlas()
    : texture(Vec2Int{cellsAcross * cellSize}, GL_RGBA8, levels),
      // The shapes are worked out beside the launch's first frames, which show no world.
      drawingShapes(std::async(std::launch::async, ShapeCells)),
      sprites(cellsAcross * cellsAcross - shapeCount) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

Rect QuadAtlas::AreaOf(QuadShape shape) const { return AreaOf(static_cast<int>(shape), Vec2Int{pictureSize}); }

Rect QuadAtlas::AreaOf(Sprite& sprite) {
    Prepare({&sprite});
    return std::ranges::find(sprites, &sprite, &Entry::sprite)->area;
}

void QuadAtlas::Prepare(const std::vector<Sprite*>& wanted) {
    std::vector<Sprite*> missing;
    for (Sprite* sprite : wanted)
        if (std::ranges::find(sprites, sprite, &Entry::sprite) == sprites.end() &&
            std::ranges::find(missing, sprite) == missing.end())
            missing.push_back(sprite);
    // Beyond a full atlas's worth, the first of them would give way again at once.
    missing.resize(std::min(missing.size(), sprites.size()));
    std::vector<std::pair<Vec2Int, std::vector<std::vector<uint8_t>>>> cells(missing.size());
    std::vector<std::exception_ptr> failures(missing.size());
    SideBySide(missing.size(), [&](size_t index) {
        Bitmap bitmap;
        try {
            bitmap = missing[index]->Rasterize(pictureSize);
        } catch (...) {
            // Shown as nothing, and not tried again.
            failures[index] = std::current_exception();
            bitmap = {Vec2Int{1}, std::vector<uint8_t>(4)};
        }
        cells[index] = {bitmap.size, CellLevels(bitmap.size, bitmap.pixels)};
    });
    for (size_t index = 0; index < missing.size(); ++index) {
        if (failures[index]) Log::Exception(failures[index]);
        const size_t entry = nextSprite++ % sprites.size();
        const int cell = shapeCount + static_cast<int>(entry);
        Upload(cell, cells[index].second);
        sprites[entry] = {missing[index], AreaOf(cell, cells[index].first)};
    }
}

Rect QuadAtlas::AreaOf(int cell, Vec2Int size) const {
    const Vec2Int corner = CornerOf(cell);
    const Vec2 whole{texture.Size()};
    return {Vec2{corner + margin} / whole, Vec2{corner + margin + size} / whole};
}

void QuadAtlas::Upload(int cell, const std::vector<std::vector<uint8_t>>& levelsOfCell) {
    for (int index = 0, side = cellSize; index < levels; ++index, side /= 2)
        texture.Write(CornerOf(cell) / (1 << index), Vec2Int{side}, levelsOfCell[index].data(), index);
}

void QuadAtlas::Bind(int unit) {
    if (drawingShapes.valid()) {
        const std::vector<std::vector<std::vector<uint8_t>>> cells = drawingShapes.get();
        for (int shape = 0; shape < shapeCount; shape++) Upload(shape, cells[shape]);
    }
    texture.Bind(unit);
}

}  // namespace Velmora
