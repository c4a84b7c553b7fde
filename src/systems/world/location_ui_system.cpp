#include "systems/world/location_ui_system.h"

#include "engine/animation/animator.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "model/components/location_component.h"
#include "model/components/location_ui_component.h"
#include "model/components/player_input_component.h"
#include "views/world/hud_framing.h"

namespace Velmora {
namespace {

using Entry = LocationUIComponent::LocationIconProperties;

constexpr float destroyDelay = 2;

void Show(LocationIconComponent& icon, bool isShown) {
    icon.animator->SetBool("boo_show", isShown && !icon.isForcedToHide);
}

void ForceShow(LocationIconComponent& icon, bool isShown) {
    icon.isForcedToHide = !isShown;
    Show(icon, isShown);
}

/// Eases the pointer round toward a screen point, or back to rest without one.
void TurnPointer(LocationIconComponent& icon, std::optional<Vec3> toward, float deltaTime) {
    SceneObject& pointer = icon.gpsIcon->Self();
    float degrees = 0;
    if (toward) {
        const Vec3 way = *toward - pointer.Position();
        degrees = (toward->z < 0 ? 180 : 0) + std::atan2(way.y, way.x) * radiansToDegrees +
                  LocationUIComponent::ICON_ROTATE_OFFSET;
    }
    pointer.SetRotation(
        Slerp(pointer.Rotation(), Euler({0, 0, degrees}), deltaTime * LocationUIComponent::ICON_ROTATE_SPEED));
    icon.icon->Self().SetRotation(noRotation);
    icon.distanceText->Self().SetRotation(noRotation);
}

}  // namespace

void LocationUISystem::SetupEvents() {
    gameEvent->onSpawnedEntity.Add(this, [this](Ref<Entity> entity) {
        if (!component) entity->TryGetComponent(component);
    });
    gameEvent->onMakeLocationIcon.Add(this, &LocationUISystem::MakeIcon);
    gameEvent->onDestroyLocationIcon.Add(this, &LocationUISystem::DestroyIcon);
    gameEvent->onShowLocationIcon.Add(this, [this](const LocationID& id) { ShowIconByID(id, true); });
    gameEvent->onHideLocationIcon.Add(this, [this](const LocationID& id) { ShowIconByID(id, false); });
    gameEvent->onForceShowAllLocationIcons.Add(this, [this] { ForceShowAllIcons(true); });
    gameEvent->onForceHideAllLocationIcons.Add(this, [this] { ForceShowAllIcons(false); });
}

void LocationUISystem::SystemSetupBeforeStart() {
    if (!component) return;
    component->ResetRuntimeData();
    component->player = entityManager->GetFirst<PlayerGroup>();
    entityManager->Foreach<LocationComponentGroup>([this](LocationComponentGroup& group) {
        if (group.data1->isInitialShow) MakeIcon(group.data1);
    });
}

void LocationUISystem::MakeIcon(Ref<LocationComponent> location) {
    const Ref<Entity> entity = TakeFromPool(component->locationIconTemplate);
    gameEvent->onSpawnedEntity(entity);
    const auto icon = entity->GetComponent<LocationIconComponent>();
    icon->ResetRuntimeData();
    entity->transform->SetParent(component->owner->transform, KeepPose::Local);
    icon->icon->sprite = location->id.icon;
    icon->iconBG->color = location->id.iconBGColor;
    icon->gpsIcon->color = icon->dot->color = location->id.color;
    component->locationProperties.push_back({location, icon});
}

void LocationUISystem::DestroyIcon(Ref<LocationComponent> location) {
    const auto entry = std::ranges::find(component->locationProperties, location, &Entry::location);
    if (entry == component->locationProperties.end()) return;
    ForceShow(*entry->icon, false);
    RunAfter(destroyDelay, [this, icon = entry->icon] {
        if (!std::erase_if(component->locationProperties, [&](const Entry& other) { return other.icon == icon; }))
            return;
        icon->owner->sceneObject->SetActive(false);
        gameEvent->onRemovedEntity(icon->owner);
    });
}

void LocationUISystem::ShowIconByID(const LocationID& id, bool isShown) {
    for (const Entry& entry : component->locationProperties)
        if (entry.location && &entry.location->id == &id) Show(*entry.icon, isShown);
}

void LocationUISystem::ForceShowAllIcons(bool isShown) {
    for (const Entry& entry : component->locationProperties) ForceShow(*entry.icon, isShown);
}

void LocationUISystem::OnUpdate(float deltaTime) {
    if (!component) return;
    if (!component->player) component->player = entityManager->GetFirst<PlayerGroup>();
    for (const Entry& entry : component->locationProperties) {
        if (entry.location && component->player)
            UpdateIcon(*entry.location, *entry.icon, deltaTime);
        else
            Show(*entry.icon, false);
    }
}

void LocationUISystem::UpdateIcon(const LocationComponent& location, LocationIconComponent& icon,
                                  float deltaTime) const {
    const Vec3 point = Camera::Main()->WorldToScreenPoint(location.Pos());
    const Vec2 screen = Screen::Size(), size = icon.Size() * Canvas::ScaleFactor();
    const bool isOutside =
        point.x < size.x || point.x > screen.x - size.x || point.y < size.y || point.y > screen.y - size.y;

    const int distance = TruncateToInt(Distance(component->player->transform->Position(), location.Pos()));
    icon.distanceText->text = std::to_string(distance) + LocationUIComponent::DISTANCE_PREFIX;

    const float side = component->paddingSides * Canvas::ScaleFactor();
    Vec2 low{size.x / 2 + side, component->calibratedPaddingBottom};
    Vec2 high = screen - size / 2.0f - Vec2{side, component->calibratedPaddingTop};
    // The columns of buttons down the sides take more of some screens than the side paddings allow for, and more as
    // buttons come; a marker keeps clear of what they took when last measured, with room for the pointer as it turns
    // and the framing's margin. Above and below, the paddings keep it from the bars and the corner buttons, and a panel
    // that rises from the bottom, as the upgrades do, does not push it up over the player.
    const Ref<HudFraming> framing = Camera::Main()->Self().Get<HudFraming>();
    if (const std::optional<Rect> free = framing ? framing->Measured() : std::nullopt) {
        const Vec2 pointer = icon.gpsIcon->GetRectTransform().Size() * Canvas::ScaleFactor();
        const float room = framing->margin * std::min(screen.x, screen.y);
        const float reach = std::max({size.x, size.y, pointer.x, pointer.y}) / 2 + room;
        low.x = std::max(low.x, free->min.x + reach);
        high.x = std::min(high.x, free->max.x - reach);
    }
    const Vec2 place = point.z < 0 ? high - Vec2(point) : Vec2(point);
    const Vec2 kept{Clamp(place.x, low.x, high.x), Clamp(place.y, low.y, high.y)};
    icon.rt->Self().SetPosition({kept.x, kept.y, 0});
    // A place under a bar or a column is on screen, but its marker, kept clear of them, no longer stands over it: shown
    // whole there it would claim whatever it lies on (the drill's over the lift), so it points the way as off screen.
    const bool isPushedOff = point.z >= 0 && Distance(kept, Vec2(point)) > std::max(size.x, size.y) / 2;
    const bool isPointing = isOutside || isPushedOff;
    TurnPointer(icon, isPointing ? std::optional(point) : std::nullopt, deltaTime);

    icon.animator->SetBool("boo_minimized", isPointing);
    const int ownDistance = location.overrideIconCloseDistance;
    Show(icon, distance >= (ownDistance > 0 ? ownDistance : LocationUIComponent::ICON_CLOSE_DISTANCE));
}

}  // namespace Velmora
