#pragma once
// The base of every behaviour placed on a GameObject, with the lifecycle the world drives:
// Awake when created (or first activated), OnEnable/OnDisable with the hierarchy, Start once
// before the first Update, Update every frame in creation order, OnDestroy.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace meadow {

class GameObject;
class Transform;
class Collider;

class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Physics overlap notifications for trigger colliders on this object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;

    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Timed sequences run until they finish, are stopped, or this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Named delayed calls on scaled time, cancellable by name.
    void Invoke(std::string_view name, float delaySeconds, std::function<void()> call);
    void InvokeRepeating(std::string_view name, float delaySeconds, float repeatSeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    const LifeToken& Life() const { return m_life; }

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    LifeToken m_life;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_onEnableCalled = false;
    bool m_started = false;
    bool m_destroyRequested = false;
    bool m_deferred = false;  // lifecycle waits for the end of a build scope
    std::size_t m_updateSlot = 0;  // index in the world's update list
};

}  // namespace meadow
