// A node of the scene: a name, a pose, children in a stable order, and the behaviours that make it something.
// Templates are trees of the same nodes that belong to no scene and never become active.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "base/object.h"
#include "base/prefetch.h"

namespace Velmora {

class Behaviour;
class Scene;
class SceneObject;

/// An object and its pose are one thing here. This name says that only the pose or the place in the tree is meant.
using Transform = SceneObject;

enum class KeepPose { World, Local };

class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;

    /// A new active object below `parent`, or at the top of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    ~SceneObject() override;

    // Activity.
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);
    bool IsTemplate() const { return scene == nullptr; }
    Scene* GetScene() const { return scene; }

    // The tree.
    Ref<SceneObject> Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, KeepPose keep = KeepPose::World);
    /// The live list: copy it before a loop that adds, moves or immediately destroys children.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// How many children are active themselves, so that a walk over the active ones can stop once it has met them all:
    /// a closed panel keeps its contents as inactive children, and reading each of them costs a miss of the cache.
    int ActiveChildCount() const { return activeChildCount; }
    /// Changes whenever an object below this one, or this one, is added, taken away, moved in the order or switched on
    /// or off, or gains or loses a behaviour: what a search below it finds stays the same while this does.
    uint64_t TreeSerial() const { return treeSerial; }
    /// Start fetching what a walk over the tree reads of the object, so that the walk can go on meanwhile: objects,
    /// their lists and their behaviours lie apart in memory, and each costs a miss of the cache. First the object's
    /// activity, lists and local pose; once those are in, its lists themselves.
    void Prefetch() const { PrefetchRange(&children, &localScale + 1); }
    /// What reading the world pose reads, when it is up to date.
    void PrefetchPose() const {
        __builtin_prefetch(&isPoseStale);
        PrefetchBytes(&worldMatrix, sizeof(worldMatrix));
    }
    void PrefetchLists() const {
        __builtin_prefetch(children.data());
        __builtin_prefetch(behaviours.data());
    }
    /// Throws when there is no such child.
    Ref<SceneObject> Child(int index) const { return children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// A path of child names, "Body/Arm".
    Ref<SceneObject> Find(std::string_view path) const;
    /// The shallowest object of that name below this one.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;
    /// True for `ancestor` itself too.
    bool IsChildOf(Ref<SceneObject> ancestor) const;
    std::string Path() const;

    // The pose relative to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return Velmora::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // The pose in the world.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return Velmora::EulerAngles(Rotation()); }
    /// The product of the scales down to here, which ignores skew.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::forward; }
    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    const Mat4& WorldMatrix() const {
        if (isPoseStale) RefreshPose();
        return worldMatrix;
    }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void LookAt(Vec3 point);
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Behaviours. Look-ups accept a base class or an interface.
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }
    /// On an active object the behaviour's created and enabled hooks run inside this call.
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) {
        return static_cast<T*>(&Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindBehaviour(IsA<T>, Search::Self));
    }
    /// Here or below, depth first. Inactive descendants count only when asked for.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindBehaviour(IsA<T>, includeInactive ? Search::AllChildren : Search::ActiveChildren));
    }
    /// Here or above.
    template <class T>
    Ref<T> GetInParent() const {
        return static_cast<T*>(FindBehaviour(IsA<T>, Search::Parents));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Collect<T>(Search::Self);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const {
        return Collect<T>(includeInactive ? Search::AllChildren : Search::ActiveChildren);
    }

private:
    friend class SceneGraph;
    friend class TemplateBuilder;
    enum class Search { Self, ActiveChildren, AllChildren, Parents };
    using Test = bool (*)(Behaviour&);

    SceneObject();

    template <class T>
    static bool IsA(Behaviour& behaviour) {
        return dynamic_cast<T*>(&behaviour) != nullptr;
    }
    template <class T>
    std::vector<Ref<T>> Collect(Search search) const {
        std::vector<Behaviour*> found;
        FindBehaviour(IsA<T>, search, &found);
        std::vector<Ref<T>> typed;
        for (Behaviour* behaviour : found) typed.emplace_back(static_cast<T*>(behaviour));
        return typed;
    }
    /// Stops at the first match unless `all` is given.
    Behaviour* FindBehaviour(Test test, Search search, std::vector<Behaviour*>* all = nullptr) const;

    std::vector<SceneObject*>* Siblings() const;
    void Link(SceneObject* newParent, Scene* newScene);
    void Unlink();
    void RefreshActivity();
    void RefreshPose() const;
    void MarkPoseStale();
    void NotifyChildrenChanged();
    /// New serials for this object and all above it.
    void MarkTreeChanged();

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;  // owned
    int activeChildCount = 0;
    uint64_t treeSerial = 0;
    // The flags lie next to the children and the behaviours, which the walks over the tree read with them.
    mutable bool isPoseStale = true;
    /// Whether a behaviour may still want to hear of a new pose. Most stop at the first, and then a move no longer
    /// visits them: a carried stack or a walking rig has dozens of objects that only move.
    bool hasPoseListeners = false;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isEnding = false;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    Vec3 localPosition{0};
    Quat localRotation = noRotation;
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
    mutable Quat worldRotation = noRotation;
};

/// A copy of a template or of a live object, with the original's local pose, below `parent` or at the top of the
/// active scene. References inside the original point into the copy; only listed fields are copied.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
/// The same, placed in the world before any hook runs.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent = {});

/// Ends an object and all below it at the end of the frame, or after `delay` scaled seconds. Null is ignored.
void Destroy(Ref<SceneObject> object, float delay = 0);
/// Handles turn null inside the call. The memory lasts until the end of the frame, so an object may end itself.
void DestroyImmediate(Ref<SceneObject> object);
/// Moves an object to the top of the scene that survives scene loads.
void MakePersistent(Ref<SceneObject> object);

}  // namespace Velmora
