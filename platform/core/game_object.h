#pragma once
// Scene objects: a name, an active flag, a Transform and components. Children are owned by
// their parent; root objects by the World. Destroy takes effect at the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace meadow {

class World;

class Transform {
public:
    Vec3 localPosition() const { return m_localPosition; }
    Vec3 localEulerAngles() const { return m_localEuler; }
    Vec3 localScale() const { return m_localScale; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    void SetLocalEulerAngles(Vec3 e) { m_localEuler = e; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }

    Mat4 LocalMatrix() const { return Mat4::TRS(m_localPosition, m_localEuler, m_localScale); }
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 position() const { return LocalToWorld().TransformPoint({}); }
    void SetPosition(Vec3 world);
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().TransformPoint(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().TransformPoint(world); }
    // Product of the scales up the tree (what a unit in local space measures in world space on x and y).
    Vec3 lossyScale() const;

    Transform* parent() const;
    // Keeps the local values by default, as UI children usually want.
    void SetParent(Transform* parent, bool keepWorldPosition = false);
    int childCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // "a/b/c" below this transform; nullptr when absent.
    Transform* Find(std::string_view path) const;

    GameObject& gameObject() const { return *m_owner; }

private:
    friend class GameObject;
    GameObject* m_owner = nullptr;
    Vec3 m_localPosition{};
    Vec3 m_localEuler{};
    Vec3 m_localScale{1, 1, 1};
};

class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    World& world() const { return *m_world; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // Cameras render the layers in their mask; 0 is the default layer.
    int layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool persistent() const { return m_persistent; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyRequested) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        Visit([&](GameObject& o) {
            if (!includeInactive && !o.activeInHierarchy()) return false;
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parentObject())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Depth-first walk; the visitor returns false to skip an object's children.
    template <class F>
    void Visit(F&& visitor) {
        if (!visitor(*this)) return;
        for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->Visit(visitor);
    }

    // Every component, those waiting to be destroyed included; no copy, for per-frame walks.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    GameObject* parentObject() const { return m_parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return m_children; }
    // Creates a child object (active, identity transform).
    GameObject& AddChild(std::string name);

    bool destroyRequested() const { return m_destroyRequested; }
    const LifeToken& Life() const { return m_life; }
    // Creation order, a stable tie-breaker for drawing and ray hits.
    std::uint64_t serial() const { return m_serial; }

private:
    friend class Transform;
    friend class World;
    friend class Component;

    void Attach(std::unique_ptr<Component> component);
    void PropagateActivation(bool becameActive);

    World* m_world;
    std::string m_name;
    Transform m_transform;
    GameObject* m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    LifeToken m_life;
    std::uint64_t m_serial = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_persistent = false;
    bool m_destroyRequested = false;
};

}  // namespace meadow
