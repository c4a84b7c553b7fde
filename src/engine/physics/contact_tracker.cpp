#include "engine/physics/contact_tracker.h"

#include <typeinfo>
#include <unordered_map>

#include "base/log.h"
#include "engine/physics/rigidbody.h"

namespace Velmora {
namespace {

using Touch = ColliderSpace::Touch;
using Call = void (ContactListener::*)(Ref<Collider>);

// A solid contact ends further out than it begins, so that sliding along a wall does not make it flicker.
constexpr float contactBeginGap = 0.01f;
constexpr float contactEndGap = 0.04f;
static_assert(contactEndGap < ColliderSpace::neighbourReach);

bool Holds(const std::vector<Touch>& touches, Touch touch) {
    return std::ranges::find(touches, touch) != touches.end();
}

/// Whether the boxes are further apart than `distance` along some axis.
bool AreApart(const ColliderBounds& a, const ColliderBounds& b, float distance) {
    const Vec3 apart = glm::abs(a.center - b.center) - a.extents - b.extents;
    return std::max({apart.x, apart.y, apart.z}) > distance;
}

/// Whether behaviours of the type listen for contacts. Most behaviours do not, and looking the type up here costs far
/// less than a cast across the hierarchy.
bool Listens(const Behaviour& behaviour) {
    static std::unordered_map<const std::type_info*, bool> listening;
    const auto [known, isNew] = listening.try_emplace(&typeid(behaviour));
    if (isNew) known->second = dynamic_cast<const ContactListener*>(&behaviour) != nullptr;
    return known->second;
}

void TellObject(Ref<SceneObject> object, Call call, Ref<Collider> other) {
    for (size_t index = 0; object && other && index < object->Behaviours().size(); ++index) {
        Behaviour& behaviour = *object->Behaviours()[index];
        if (!Listens(behaviour)) continue;
        if (auto* listener = dynamic_cast<ContactListener*>(&behaviour); listener && behaviour.IsActiveAndEnabled())
            Log::Guard([&] { (listener->*call)(other); });
    }
}

void TellSide(Ref<Collider> collider, Ref<Rigidbody> body, Call call, Ref<Collider> other) {
    if (!collider) return;
    const Ref<SceneObject> object = collider->GetSceneObject();
    TellObject(object, call, other);
    if (body && body->GetSceneObject() != object) TellObject(body->GetSceneObject(), call, other);
}

}  // namespace

void ContactTracker::Update() {
    space.Refresh();
    space.TakeMoved(moved);
    exits.clear();
    enters.clear();
    for (int index : moved) UpdateTouches(index);

    for (const Notice& notice : exits)
        Send(notice, notice.isTrigger ? &ContactListener::OnTriggerExit : &ContactListener::OnCollisionExit);
    for (const Notice& notice : enters)
        Send(notice, notice.isTrigger ? &ContactListener::OnTriggerEnter : &ContactListener::OnCollisionEnter);
}

void ContactTracker::UpdateTouches(int index) {
    ColliderSpace::Entry& entry = space[index];
    touching.clear();
    for (int near : space.NearEntry(index, contactEndGap)) {
        const ColliderSpace::Entry& other = space[near];
        if (!rules.CanMeet(entry, other)) continue;
        const Touch touch{near, entry.isTrigger || other.isTrigger};
        const float gap = touch.isTrigger ? 0 : Holds(entry.touches, touch) ? contactEndGap : contactBeginGap;
        // Shapes whose boxes are this far apart cannot be within the gap, which the boxes show at a glance: a turned
        // box grown by the gap reaches at most √3 times as far out, and the rest allows for rounding.
        if (AreApart(entry.bounds, other.bounds, 2 * gap + 0.001f)) continue;
        // Always measured the same way round, so that both sides agree on a narrow case.
        if (AreWithin(space[std::min(index, near)].shape, space[std::max(index, near)].shape, gap))
            touching.push_back(touch);
    }

    const auto noticeOf = [&](Touch touch) {
        return Notice{{index, entry.generation}, {touch.entry, space[touch.entry].generation}, touch.isTrigger};
    };
    for (Touch touch : entry.touches) {
        if (Holds(touching, touch)) continue;
        std::erase(space[touch.entry].touches, Touch{index, touch.isTrigger});
        exits.push_back(noticeOf(touch));
    }
    for (Touch touch : touching) {
        if (Holds(entry.touches, touch)) continue;
        space[touch.entry].touches.push_back({index, touch.isTrigger});
        enters.push_back(noticeOf(touch));
    }
    entry.touches = touching;
}

void ContactTracker::Send(const Notice& notice, Call call) {
    const ColliderSpace::Entry& first = space[notice.first.entry];
    const ColliderSpace::Entry& second = space[notice.second.entry];
    // An earlier listener may have switched one of them off.
    if (first.generation != notice.first.generation || second.generation != notice.second.generation) return;

    // Listeners may add colliders, which moves the entries.
    const Ref<Collider> firstCollider = first.collider;
    const Ref<Collider> secondCollider = second.collider;
    const Ref<Rigidbody> secondBody = second.body;
    TellSide(firstCollider, first.body, call, secondCollider);
    TellSide(secondCollider, secondBody, call, firstCollider);
}

}  // namespace Velmora
