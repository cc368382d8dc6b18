#pragma once
// The world runs one frame at a time and owns everything a scene holds: objects, components,
// timed sequences, delayed calls, templates and the engine systems (UI events, tweens, physics).
//
// Frame order: read input; Start of new components; Update of all components in creation
// order; resume sequences and delayed calls that are due; advance tweens; trigger overlaps;
// late layout; destroy what was destroyed; load a requested scene (time scale back to 1). The
// backend renders after.

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/template.h"
#include "platform/core/time.h"

namespace meadow {

class World;

// Engine machinery that takes part in the frame. Each hook runs at its place in the frame order.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnInput(World&) {}
    virtual void OnTweens(World&) {}
    virtual void OnPhysics(World&) {}
    virtual void OnLateUpdate(World&) {}
    virtual void OnSceneUnloaded(World&) {}
    // A scene was built (its Awake and OnEnable ran); its Start is still to come.
    virtual void OnSceneBuilt(World&) {}
    // True while the system moves something every frame (running tweens, live particles), so a
    // windowed main loop keeps drawing instead of sleeping.
    virtual bool Animating(const World&) const { return false; }
    // Seconds until the system next moves something (0 while it animates every frame, infinity
    // while it has nothing to move): a system whose movement needs fewer frames wakes the loop
    // only at its own rate.
    virtual double SecondsUntilWake(const World& world) const;
};

using SceneBuilder = std::function<void(World&)>;

class World {
public:
    friend class Transform;
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the main loop runs (the last one created and still alive).
    static World& Current();
    static World* CurrentOrNull();

    Time& time() { return m_time; }
    const Time& time() const { return m_time; }
    Input& input() { return m_input; }
    RoutineScheduler& routines() { return m_routines; }
    TemplateRegistry& templates() { return m_templates; }

    // The screen in pixels.
    Vec2 screenSize() const { return m_screenSize; }
    void SetScreenSize(Vec2 pixels) { m_screenSize = pixels; }

    // --- objects
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A fresh copy of the template's tree under `parent` (or at the root); nullptr for an empty template.
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templatePath, Transform* parent = nullptr);
    // Takes effect at the end of the frame (after `delaySeconds` of scaled time when given).
    void Destroy(GameObject* object, float delaySeconds = 0);
    void Destroy(Component* component);
    // Root objects only: kept across scene loads.
    void MarkPersistent(GameObject& root);
    // The first active object with this name, depth first. "a/b/c" finds "a" anywhere, then the path below it.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return m_roots; }
    std::size_t objectCount() const { return m_objectCount; }
    std::size_t componentCount() const;

    // Builders run inside a scope: Awake and OnEnable of what they make wait until the whole tree
    // is built and its fields are set, as when a scene or template is loaded.
    class BuildScope {
    public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& m_world;
    };

    // --- scenes
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const { return m_scenes.count(std::string(name)) > 0; }
    // At the end of this frame; an unknown name is logged and the current scene stays.
    void LoadScene(std::string_view name);
    // Replaces the current scene at once (start-up, tests). Every load sets the time scale back to 1.
    bool LoadSceneNow(std::string_view name);
    const std::string& sceneName() const { return m_sceneName; }
    // The scene the app opens when it starts (a suite's first scene); a restarted game opens it.
    void SetFirstScene(std::string name) { m_firstScene = std::move(name); }
    const std::string& firstScene() const { return m_firstScene; }

    // --- the frame
    void Step(double realSeconds);
    void SetApplicationPaused(bool paused);

    // --- idling: a windowed main loop sleeps while nothing changes by itself.
    // A component that animates in Update calls this every frame it moves something.
    void RequestNextFrame() { RequestWakeAfter(0); }
    // Something changes by itself in this many real seconds (a clip ends). Requests last for the
    // wait after the frame they were made in; the earliest wins.
    void RequestWakeAfter(double realSeconds);
    // Real seconds from the last frame until the world has something to do by itself: 0 to run the
    // next frame at once, infinity when only input can change anything.
    double SecondsUntilWake() const;

    // Named delayed calls (the component API forwards here).
    void AddTimer(const Component* owner, std::weak_ptr<char> ownerLife, std::string name, float delay, float repeat,
                  std::function<void()> call);
    void CancelTimers(const Component* owner, std::string_view name, bool allNames);
    bool HasTimer(const Component* owner, std::string_view name) const;

    template <class T>
    T& System() {
        const std::type_index key(typeid(T));
        for (auto& [type, system] : m_systems)
            if (type == key) return static_cast<T&>(*system);
        m_systems.emplace_back(key, std::make_unique<T>());
        return static_cast<T&>(*m_systems.back().second);
    }
    template <class T>
    T* FindSystem() {
        const std::type_index key(typeid(T));
        for (auto& [type, system] : m_systems)
            if (type == key) return static_cast<T*>(system.get());
        return nullptr;
    }

    // Internal: the object and component bookkeeping that GameObject calls.
    void OnComponentAttached(Component& component);
    void OnObjectCreated() { ++m_objectCount; }
    void OnObjectFreed() { --m_objectCount; }
    std::uint64_t NextSerial() { return ++m_serial; }
    bool building() const { return m_buildDepth > 0; }

private:
    struct Timer {
        const Component* owner;
        std::weak_ptr<char> ownerLife;
        bool hasOwner;
        std::string name;
        double due;
        double repeat;
        std::function<void()> call;
        bool cancelled = false;
    };

    void RunStarts();
    void RunUpdates();
    void RunTimers();
    void ProcessDestroys();
    void Teardown(GameObject& object);
    void FinishBuild();
    void UnloadScene();

    Time m_time;
    Input m_input;
    RoutineScheduler m_routines;
    TemplateRegistry m_templates;
    Vec2 m_screenSize{1280, 720};

    std::vector<std::unique_ptr<GameObject>> m_roots;
    std::vector<Component*> m_components;  // creation order; null where destroyed
    std::vector<Ref<Component>> m_pendingStart;
    std::vector<Ref<Component>> m_deferred;  // made inside a build scope
    std::vector<Ref<GameObject>> m_destroyQueue;
    std::vector<Ref<Component>> m_componentDestroyQueue;
    std::vector<Timer> m_timers;
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> m_systems;
    std::map<std::string, SceneBuilder> m_scenes;
    std::string m_sceneName;
    std::string m_firstScene;
    std::string m_requestedScene;
    std::size_t m_objectCount = 0;
    std::uint64_t m_serial = 0;
    int m_buildDepth = 0;
    double m_wakeRequestedAt = std::numeric_limits<double>::infinity();  // real time
    bool m_componentsDied = false;
    World* m_previousCurrent = nullptr;
};

}  // namespace meadow
