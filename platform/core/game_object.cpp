/*
 * Holds the object tree: where objects stand, who owns them and which are active. A parent owns
 * its children and the world owns the roots, so moving an object means moving its unique_ptr from
 * one list to another. World values are not stored but worked out by walking up the parents.
 * SetActive and SetParent compare the state in the hierarchy before and after, and call
 * PropagateActivation only if it changed.
 */
#include "platform/core/game_object.h"

#include <algorithm>

#include "platform/core/world.h"

namespace meadow {

// --- Transform

Mat4 Transform::LocalToWorld() const {
    Mat4 m = LocalMatrix();
    // Each parent's matrix goes on the left, so a point passes through the object's own transform
    // first and the root's last.
    for (const GameObject* p = m_owner->m_parent; p; p = p->m_parent) m = p->m_transform.LocalMatrix() * m;
    return m;
}

void Transform::SetPosition(Vec3 world) {
    const GameObject* p = m_owner->m_parent;
    m_localPosition = p ? p->m_transform.InverseTransformPoint(world) : world;
}

// Multiplies the scales axis by axis and leaves rotation out: x scales of 2 and 3 give 6.
Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (const GameObject* p = m_owner->m_parent; p; p = p->m_parent) {
        const Vec3 ps = p->m_transform.m_localScale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Transform* Transform::parent() const { return m_owner->m_parent ? &m_owner->m_parent->m_transform : nullptr; }

void Transform::SetParent(Transform* newParent, bool keepWorldPosition) {
    GameObject& self = *m_owner;
    GameObject* target = newParent ? newParent->m_owner : nullptr;
    if (target == self.m_parent) return;
    for (GameObject* p = target; p; p = p->m_parent)
        if (p == &self) return;  // cannot become its own descendant
    // Position and activity are read while the old parent is still linked, since both depend on
    // it.
    const Vec3 worldPos = position();
    const bool wasActive = self.activeInHierarchy();
    World& world = self.world();
    auto& from = self.m_parent ? self.m_parent->m_children : world.m_roots;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& c) { return c.get() == &self; });
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    auto& to = target ? target->m_children : world.m_roots;
    // The object becomes the last child of its new parent, or the last root.
    to.push_back(std::move(owned));
    self.m_parent = target;
    if (target) self.m_persistent = false;
    // Needs the new m_parent, as SetPosition converts into that parent's space. Only the position
    // is kept; local rotation and scale stay as they were.
    if (keepWorldPosition) SetPosition(worldPos);
    const bool nowActive = self.activeInHierarchy();
    // Comes last, so that the callbacks see the finished tree.
    if (wasActive != nowActive) self.PropagateActivation(nowActive);
}

int Transform::childCount() const { return static_cast<int>(m_owner->m_children.size()); }

Transform& Transform::GetChild(int index) const { return m_owner->m_children.at(static_cast<size_t>(index))->m_transform; }

int Transform::GetSiblingIndex() const {
    const GameObject& self = *m_owner;
    const auto& siblings = self.m_parent ? self.m_parent->m_children : self.world().m_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &self) return static_cast<int>(i);
    return -1;
}

// The index is the final place, counted after removal: in A B C D, moving A to 2 leaves B C D,
// then gives B C A D. Values out of range are clamped to the ends.
void Transform::SetSiblingIndex(int index) {
    GameObject& self = *m_owner;
    auto& siblings = self.m_parent ? self.m_parent->m_children : self.world().m_roots;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < 0 || from == to) return;
    auto owned = std::move(siblings[static_cast<size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

// An empty path gives the object itself. Each part takes the first child of that name not marked
// for destruction, without going back: if two children are called "a" and only the second has a
// "b", "a/b" finds nothing.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* current = m_owner;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->m_children)
            if (child->name() == part && !child->destroyRequested()) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(&current->m_transform);
}

// --- GameObject

GameObject::GameObject(World& world, std::string name) : m_world(&world), m_name(std::move(name)) {
    m_transform.m_owner = this;
    m_serial = world.NextSerial();
    world.OnObjectCreated();
}

GameObject::~GameObject() {
    // Children go first, then the components, while the rest of this object still exists.
    m_children.clear();
    m_components.clear();
    m_world->OnObjectFreed();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    // Under an inactive parent both readings are false, so only the object's own flag changes and
    // no callback runs.
    const bool was = activeInHierarchy();
    m_activeSelf = active;
    const bool now = activeInHierarchy();
    if (was != now) PropagateActivation(now);
}

void GameObject::SetLayerRecursively(int layer) {
    Visit([layer](GameObject& o) {
        o.m_layer = layer;
        return true;
    });
}

GameObject& GameObject::AddChild(std::string name) { return m_world->CreateObject(std::move(name), &m_transform); }

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_gameObject = this;
    m_components.push_back(std::move(component));
    // Called once the component has its object and is in the list, so the world finds it complete.
    m_world->OnComponentAttached(c);
}

// Runs this object's components before its children. The loops use indices because a callback may
// add components or children, and a growing vector would invalidate iterators.
void GameObject::PropagateActivation(bool becameActive) {
    // Children that are inactive themselves do not change state with their parent.
    for (size_t i = 0; i < m_components.size(); ++i) {
        Component& c = *m_components[i];
        if (c.m_deferred || c.m_destroyRequested) continue;
        if (becameActive) {
            if (!c.m_awoken) {
                c.m_awoken = true;
                c.Awake();
            }
            // Read after Awake, which may have disabled the component; OnEnable is then left out.
            if (c.m_enabled && !c.m_onEnableCalled) {
                c.m_onEnableCalled = true;
                c.OnEnable();
            }
        } else if (c.m_onEnableCalled) {
            c.m_onEnableCalled = false;
            c.OnDisable();
        }
    }
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i]->m_activeSelf) m_children[i]->PropagateActivation(becameActive);
}

}  // namespace meadow
