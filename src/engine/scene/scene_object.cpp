// The tree, activity and behaviours of a scene object. Its pose is in scene_object_pose.cpp.
#include "engine/scene/scene_object.h"

#include <deque>

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene_graph.h"

namespace Velmora {

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
    Expire();
    for (SceneObject* child : std::exchange(children, {})) delete child;
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    std::unique_ptr<SceneObject> made(new SceneObject);
    made->name = std::move(name);
    SceneObject& object = SceneGraph::Adopt(std::move(made), parent.Get(), Scenes::Active().Get());
    object.RefreshActivity();
    return &object;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(isActiveSelf, active) == active) return;
    if (parent) parent->activeChildCount += active ? 1 : -1;
    MarkTreeChanged();
    RefreshActivity();
}

// All flags change before any hook runs, so that a hook sees the whole tree in its new state.
void SceneObject::RefreshActivity() {
    std::vector<Ref<Behaviour>> affected;
    const auto spread = [&affected](const auto& spread, SceneObject& object) -> void {
        const bool active = object.isActiveSelf && object.scene && !object.isEnding &&
                            (!object.parent || object.parent->isActiveInHierarchy);
        // The walk stops where nothing changes, since what lies below takes its activity from
        // here. When a panel is switched on but its child is inactive itself, the child stays at
        // false and its subtree is not visited.
        if (std::exchange(object.isActiveInHierarchy, active) == active) return;
        for (const auto& behaviour : object.behaviours) affected.emplace_back(behaviour.get());
        for (SceneObject* child : object.children) spread(spread, *child);
    };
    spread(spread, *this);

    // On the way down, routines in the whole tree stop before the first OnDisabled runs.
    if (!isActiveInHierarchy)
        for (Ref<Behaviour> behaviour : affected) behaviour->StopAllRoutines();
    for (Ref<Behaviour> behaviour : affected)
        if (behaviour) behaviour->RefreshState();
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
    return parent ? &parent->children : scene ? &scene->roots : nullptr;
}

void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    parent = newParent;
    const auto join = [target = parent ? parent->scene : newScene](const auto& join, SceneObject& object) -> void {
        // A tree lies in one scene as a whole, so the walk ends where the scene is already right.
        if (std::exchange(object.scene, target) == target) return;
        for (SceneObject* child : object.children) join(join, *child);
    };
    join(join, *this);
    if (auto* siblings = Siblings()) siblings->push_back(this);
    if (parent && isActiveSelf) ++parent->activeChildCount;
    MarkPoseStale();
    MarkTreeChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::Unlink() {
    // The object keeps its scene after this, and Siblings() then names the roots of that scene
    // though the object is not among them. Link or the end of the object has to follow.
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    if (SceneObject* oldParent = std::exchange(parent, nullptr)) {
        if (isActiveSelf) --oldParent->activeChildCount;
        oldParent->MarkTreeChanged();
        oldParent->NotifyChildrenChanged();
    }
}

void SceneObject::MarkTreeChanged() {
    // One count for all objects, so that no two states of any tree share a serial.
    static uint64_t lastSerial = 0;
    const uint64_t serial = ++lastSerial;
    // Objects above get the same number and those beside keep theirs, so FoundBelow searches again
    // only when something in the tree under its root has changed.
    for (SceneObject* object = this; object; object = object->parent) object->treeSerial = serial;
}

void SceneObject::NotifyChildrenChanged() {
    for (size_t index = 0; index < behaviours.size(); ++index)
        if (behaviours[index]->isRunning) Log::Guard([&] { behaviours[index]->OnChildrenChanged(); });
}

void SceneObject::SetParent(Ref<SceneObject> newParent, KeepPose keep) {
    if (newParent == parent || isEnding) return;
    // IsChildOf is true for the object itself too, so this refuses both a loop and an object as
    // its own parent.
    if (IsTemplate() || (newParent && (newParent->IsTemplate() || newParent->IsChildOf(this))))
        throw TracedError(fmt::format("{} cannot take that parent", Path()));

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Unlink();
    Link(newParent.Get(), scene);
    if (keep == KeepPose::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        Vec3 kept = localScale;
        // A world scale of 2 below a parent of 4 needs a local scale of 0.5. Below a parent of 0
        // no scale would do, so the axis keeps its local one.
        for (int axis = 0; axis < 3; ++axis)
            if (inherited[axis] != 0) kept[axis] = scale[axis] / inherited[axis];
        SetLocalScale(kept);
    }

    // Gathered before RefreshActivity, whose hooks may change the tree. A behaviour that the move
    // itself enables hears OnEnabled first and then OnParentChanged.
    const std::vector<Ref<Behaviour>> moved = GetAllInChildren<Behaviour>();
    RefreshActivity();
    for (Ref<Behaviour> behaviour : moved)
        if (behaviour && behaviour->isRunning) Log::Guard([&] { behaviour->OnParentChanged(); });
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || !std::erase(*siblings, this)) return;
    // The object is already out of the list, so with 4 siblings the highest place is 3; an index
    // of 9 ends there, as does INT32_MAX from SetAsLastSibling.
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
    MarkTreeChanged();
    if (parent) parent->NotifyChildrenChanged();
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Only the first child of that name is followed: when two are called "Body" and just the
    // second has an "Arm", "Body/Arm" finds nothing.
    const auto child = std::ranges::find(children, first, &SceneObject::name);
    const SceneObject* next = first == "." ? this : first == ".." ? parent : child != children.end() ? *child : nullptr;
    if (next && slash != std::string_view::npos) return next->Find(path.substr(slash + 1));
    return const_cast<SceneObject*>(next);
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    for (std::deque<SceneObject*> open(children.begin(), children.end()); !open.empty(); open.pop_front()) {
        SceneObject* object = open.front();
        if (object->name == wanted) return object;
        // Children go to the back of the queue, so a whole level is compared before the one below
        // it; on a level, the order of the tree decides.
        open.insert(open.end(), object->children.begin(), object->children.end());
    }
    return {};
}

bool SceneObject::IsChildOf(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent && parent->IsChildOf(ancestor));
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

Behaviour& SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& attached = *behaviours.emplace_back(std::move(behaviour));
    // RefreshState reads the activity through this pointer, so it has to be set before.
    attached.sceneObject = this;
    hasPoseListeners = true;
    MarkTreeChanged();
    attached.RefreshState();
    return attached;
}

Behaviour* SceneObject::FindBehaviour(Test test, Search search, std::vector<Behaviour*>* all) const {
    for (const auto& behaviour : behaviours) {
        if (!test(*behaviour)) continue;
        if (!all) return behaviour.get();
        all->push_back(behaviour.get());
    }
    if (search == Search::Self) return nullptr;
    if (search == Search::Parents) return parent ? parent->FindBehaviour(test, search, all) : nullptr;
    // When all matches are collected, the calls below return null, which keeps the loop going to
    // the end. ActiveChildren tests isActiveSelf, so the search works in a template or below an
    // inactive object as well.
    for (const SceneObject* child : children)
        if (search == Search::AllChildren || child->isActiveSelf)
            if (Behaviour* found = child->FindBehaviour(test, search, all)) return found;
    return nullptr;
}

void Destroy(Ref<SceneObject> object, float delay) {
    if (object && !object->IsTemplate()) Engine::Current().Graph().DestroyLater(object, delay);
}

void DestroyImmediate(Ref<SceneObject> object) {
    // Templates are left alone, and the handle of an object that has already ended is null and is
    // ignored.
    if (object && !object->IsTemplate()) Engine::Current().Graph().End(*object);
}

void MakePersistent(Ref<SceneObject> object) { SceneGraph::MoveToTop(*object, Engine::Current().Graph().Persistent()); }

}  // namespace Velmora
