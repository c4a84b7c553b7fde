#include "drive/sighted/eyes.h"

#include "drive/autoplay/survey.h"
#include "drive/sighted/interface_cover.h"
#include "ecs/entity.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "model/definitions/floor_definition.h"
#include "model/game_stat.h"
#include "model/grid/floor_grid.h"
#include "model/grid/floor_grid_utility.h"
#include "views/world/tutorial_arrow.h"

namespace Velmora {
namespace {

/// Sampled half a unit up: the top of a stone shows over the one before it where the ground behind does not.
constexpr float lookHeight = 0.5f;
/// How far across from its middle a ray may meet the square itself or the thing itself: a stone's face, a pad's rim.
constexpr float squareRadius = 1.5f, thingRadius = 1;
/// The guide arrow is traced in steps of this length.
constexpr float arrowStep = 0.5f;
/// How far along the guide arrow one who follows it looks: further than a stride, and less than its bends lie apart.
constexpr float arrowLookAhead = 3;
/// Below this the arrow has faded out.
constexpr float leastArrowAlpha = 0.2f;

/// Invisible walls, which keep the player off the edges, hide nothing.
std::optional<RaycastHit> FirstDrawnHit(Vec3 from, Vec3 to) {
    constexpr int mostWalls = 4;
    constexpr float pastWall = 0.05f;
    for (int wall = 0; wall <= mostWalls; ++wall) {
        std::optional<RaycastHit> hit = Physics::Linecast(from, to, allLayers, QueryTriggers::Ignore);
        if (!hit || hit->collider->Self().GetInChildren<Renderer>()) return hit;
        from = hit->point + Normalized(to - from) * pastWall;
    }
    return {};
}

}  // namespace

LookingOn::LookingOn(DrivenGame& game, Eyes& eyes) : game(game), before(game.afterFrame) {
    eyes.Look();
    game.afterFrame = [&eyes, before = before] {
        if (before) before();
        eyes.Look();
    };
}

LookingOn::~LookingOn() { game.afterFrame = before; }

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

bool Eyes::Glimpse::Update(bool isInView, double now) {
    if (isKnown) return false;
    if (!isInView) {
        since = -1;
        return false;
    }
    if (since < 0) since = now;
    isKnown = now - since >= reactionSeconds - 1e-6;
    return isKnown;
}

void Eyes::Look() {
    arrowExit.reset();
    arrowNow.reset();
    if (!game.IsReady()) return;
    camera = Camera::Main();
    if (!camera) return;
    if (const std::string& floor = game.Hub().getCurrentFloorDefinition()->id; floor != floorID) BeginFloor(floor);
    cover = InterfaceCover();
    const double now = game.SecondsRun();
    LookAtFloor(now);
    LookAtThings(now);
    ReadTexts(now);
    FollowGuideArrow(now);
}

void Eyes::BeginFloor(const std::string& floor) {
    floorID = floor;
    const FloorGrid& grid = *game.Hub().getCurrentFloorDefinition()->floorGrid;
    // The squares of the autoplayer's survey.
    const Rect extent = Auto::Survey::Extent(grid);
    corner = Vec2Int{extent.min};
    size = Vec2Int{extent.Size()};
    squares.assign(size.x * size.y, {});
    things.clear();
    texts.clear();
    arrow = {};
}

int Eyes::IndexAt(Vec3 point) const {
    constexpr float cellWidth = Auto::Survey::cellWidth;
    const Vec2Int place = Vec2Int{FloorToInt(point.x / cellWidth), -FloorToInt(point.z / cellWidth)} - corner;
    if (place.x < 0 || place.y < 0 || place.x >= size.x || place.y >= size.y) return -1;
    return place.y * size.x + place.x;
}

bool Eyes::IsOnScreen(Vec3 point) const {
    const Vec3 screen = camera->WorldToScreenPoint(point);
    const Vec2 pixel{screen.x, screen.y};
    if (screen.z <= camera->nearClip || pixel.x < 0 || pixel.y < 0 ||
        pixel.x >= static_cast<float>(game.options.size.x) || pixel.y >= static_cast<float>(game.options.size.y))
        return false;
    return std::ranges::none_of(cover, [&](const Rect& rect) { return rect.Contains(pixel); });
}

bool Eyes::IsInView(Vec3 point, float ownRadius, const SceneObject* own) const {
    if (!IsOnScreen(point)) return false;
    const std::optional<RaycastHit> hit = FirstDrawnHit(camera->Self().Position(), point);
    if (!hit || Length(WithY(hit->point - point, 0)) <= ownRadius) return true;
    // What stands on a square, a roof or a broken bridge, is seen in its place, and so is a part of a thing.
    const Ref<SceneObject> struck = &hit->collider->Self();
    if (!own) return IndexAt(struck->Position()) == IndexAt(point);
    for (Ref<SceneObject> part = struck; part; part = part->Parent())
        if (part.Get() == own) return true;
    return false;
}

void Eyes::LookAtFloor(double now) {
    constexpr float cellWidth = Auto::Survey::cellWidth;
    for (int index = 0; index < std::ssize(squares); ++index) {
        if (squares[index].isKnown) continue;
        const Vec2Int cell = corner + Vec2Int{index % size.x, index / size.x};
        const Vec3 middle = FloorGridUtility::CellToWorld(cell, Vec3{cellWidth}) + Vec3{0, lookHeight, 0};
        squares[index].Update(IsInView(middle, squareRadius), now);
    }
}

void Eyes::LookAtThings(double now) {
    std::erase_if(things, [](const auto& entry) { return !entry.second.thing; });
    for (const Ref<Entity>& thing : game.Entities().GetAll()) {
        Watched& watched = things.try_emplace(thing.Get(), Watched{thing, {}}).first->second;
        if (watched.glimpse.isKnown || !thing->transform) continue;
        const Vec3 middle = thing->transform->Position() + Vec3{0, lookHeight, 0};
        if (watched.glimpse.Update(IsInView(middle, thingRadius, thing->transform.Get()), now)) ++discoveries;
    }
}

void Eyes::ReadTexts(double now) {
    std::map<std::string, bool> shown;
    for (const VisibleText& text : game.OnScreen().texts) shown[OneLine(text.text)] = true;
    for (auto& [text, glimpse] : texts) glimpse.Update(shown.contains(text), now);
    for (const auto& [text, isShown] : shown) texts[text].Update(true, now);
}

void Eyes::FollowGuideArrow(double now) {
    const Ref<TutorialArrow> guide = game.Stat().tutorialArrow;
    const bool isDrawn = guide && guide->Self().IsActiveInHierarchy() && guide->mr && guide->mr->IsEnabled() &&
                         guide->mr->color.a >= leastArrowAlpha;
    std::optional<Vec3> exit;
    arrowNow.reset();
    if (isDrawn) {
        const float length = guide->TrailLength();
        const auto at = [&](float distance) { return WithY(guide->TrailPoint(distance), 0); };
        float reach = 0;
        while (reach + arrowStep <= length && IsOnScreen(at(reach + arrowStep))) reach += arrowStep;
        // Where the whole arrow is on screen, so is what it points at.
        if (reach + arrowStep <= length) exit = at(reach);
        // One who follows it heads for the stretch just ahead of him, and so round its bends.
        float ahead = std::min(arrowLookAhead, length);
        while (ahead < length && Distance(at(0), at(ahead)) < arrowLookAhead) ahead += arrowStep;
        if (reach > 0 || IsOnScreen(at(0))) arrowNow = Arrow{at(0), at(ahead)};
    }
    // A new arrow, or one that has moved on, is taken in afresh.
    if (!exit) arrow = {};
    arrow.Update(exit.has_value(), now);
    if (arrow.isKnown) arrowExit = exit;
    if (!arrowNow) arrowSeen = {};
    arrowSeen.Update(arrowNow.has_value(), now);
}

bool Eyes::IsInSight(const Entity& thing) const {
    return camera && thing.transform &&
           IsInView(thing.transform->Position() + Vec3{0, lookHeight, 0}, thingRadius, thing.transform.Get());
}

bool Eyes::HasSeen(Vec3 point) const {
    const int index = IndexAt(point);
    return index >= 0 && squares[index].isKnown;
}

bool Eyes::HasSeen(const Entity& thing) const {
    const auto watched = things.find(&thing);
    return watched != things.end() && watched->second.thing.Get() == &thing && watched->second.glimpse.isKnown;
}

bool Eyes::HasRead(const std::string& text) const {
    const auto read = texts.find(OneLine(text));
    return read != texts.end() && read->second.isKnown;
}

std::string Eyes::Account() const { return fmt::format("saw {} of {} squares", SquaresSeen(), SquareCount()); }

int Eyes::SquaresSeen() const { return static_cast<int>(std::ranges::count(squares, true, &Glimpse::isKnown)); }

}  // namespace Velmora
