/*
 * Runs a game world frame by frame and carries its objects and components from creation to
 * removal. Step drives it: it advances the clock, then calls hooks, sequences and timers in a
 * fixed order. New components enter an update list and a start list, and those on active objects
 * get Awake and OnEnable at once or when the outermost build scope closes. Destroy only queues;
 * ProcessDestroys frees things late in the frame, so earlier steps can still use them.
 * SecondsUntilWake reads the same lists to tell the main loop how long it may sleep.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <limits>

#include "platform/io/log.h"

namespace meadow {
namespace {
World* g_current = nullptr;
// Lets a timer run when rounding leaves the clock a hair short: due at 1.0, it runs at 0.9999995.
constexpr double kWorldTimeEpsilon = 1e-6;

// By index: a hook may make a system (a world's first collider makes the physics system), which
// moves the list.
template <class Systems, class Hook>
void ForEachSystem(Systems& systems, Hook hook) {
    // The size is read again on each pass, so a system made by a hook gets this same hook too.
    for (std::size_t i = 0; i < systems.size(); ++i) hook(*systems[i].second);
}
}  // namespace

// Worlds nest: destroy them in reverse order of creation, since the destructor puts back the world
// remembered here.
World::World() : m_previousCurrent(g_current) { g_current = this; }

World::~World() {
    // Tear everything down while the world is still whole, so OnDestroy may look things up.
    for (auto& root : m_roots) Teardown(*root);
    m_roots.clear();
    m_systems.clear();
    if (g_current == this) g_current = m_previousCurrent;
}

// Needs a living world; CurrentOrNull is for callers that may run without one.
World& World::Current() { return *g_current; }
World* World::CurrentOrNull() { return g_current; }

std::size_t World::componentCount() const {
    // Slots of destroyed components stay null until ProcessDestroys compacts the list, so its size
    // would count too many.
    return static_cast<std::size_t>(std::count_if(m_components.begin(), m_components.end(), [](auto* c) { return c; }));
}

// --- objects

GameObject& World::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // Moving the unique_ptr into its list does not move the object, so this reference stays good.
    GameObject& raw = *object;
    if (parent) {
        raw.m_parent = &parent->gameObject();
        parent->gameObject().m_children.push_back(std::move(object));
    } else {
        m_roots.push_back(std::move(object));
    }
    return raw;
}

GameObject* World::Instantiate(const Template& t, Transform* parent) {
    if (!t) return nullptr;
    // Closes after the return value is set, so Awake and OnEnable have run when the caller gets
    // the pointer, unless an outer scope is still open.
    BuildScope scope(*this);
    GameObject& root = CreateObject(t.name, parent);
    t.build(root);
    return &root;
}

GameObject* World::Instantiate(std::string_view templatePath, Transform* parent) {
    return Instantiate(m_templates.Find(templatePath), parent);
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object) return;
    if (delaySeconds > 0) {
        Ref<GameObject> ref(object);
        // The timer has no owner, so it outlives whoever asked. The Ref reads as empty if the
        // object dies first, and the call then does nothing.
        AddTimer(nullptr, {}, "destroy", delaySeconds, -1, [this, ref] {
            if (ref) Destroy(ref.Get());
        });
        return;
    }
    // A second request is dropped, so an object is queued only once.
    if (object->m_destroyRequested) return;
    object->m_destroyRequested = true;
    m_destroyQueue.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->m_destroyRequested) return;
    component->m_destroyRequested = true;
    m_componentDestroyQueue.emplace_back(component);
}

void World::MarkPersistent(GameObject& root) {
    if (root.m_parent) {
        log::Warning("only root objects can be kept across scenes: " + root.name());
        return;
    }
    root.m_persistent = true;
}

GameObject* World::Find(std::string_view nameOrPath, bool includeInactive) const {
    const auto slash = nameOrPath.find('/');
    // Without a slash this is the whole name. "a/b/c" gives "a" here, and "b/c" is looked up below
    // each "a" until one has it.
    const std::string_view first = nameOrPath.substr(0, slash);
    GameObject* found = nullptr;
    for (const auto& root : m_roots) {
        root->Visit([&](GameObject& o) {
            if (found || o.destroyRequested()) return false;
            if (!includeInactive && !o.activeSelf()) return false;
            if (o.name() == first) {
                if (slash == std::string_view::npos) {
                    found = &o;
                } else if (Transform* t = o.transform().Find(nameOrPath.substr(slash + 1))) {
                    // The walk has checked only the object that matched the first part, so the one
                    // at the end of the path is checked here.
                    if (includeInactive || t->gameObject().activeInHierarchy()) found = &t->gameObject();
                }
            }
            return !found;
        });
        if (found) break;
    }
    return found;
}

void World::OnComponentAttached(Component& c) {
    // The slot is the component's index in the update list, which lets destruction clear its entry
    // without a search.
    c.m_updateSlot = m_components.size();
    m_components.push_back(&c);
    m_pendingStart.emplace_back(&c);
    if (m_buildDepth > 0) {
        c.m_deferred = true;
        m_deferred.emplace_back(&c);
        return;
    }
    // Left without Awake, the component stays in the start list, but RunStarts passes over it
    // until m_awoken is set.
    if (!c.m_gameObject->activeInHierarchy()) return;
    c.m_awoken = true;
    c.Awake();
    // Tested after Awake, which may itself have disabled, enabled or destroyed the component.
    if (c.m_enabled && !c.m_onEnableCalled && !c.m_destroyRequested) {
        c.m_onEnableCalled = true;
        c.OnEnable();
    }
}

World::BuildScope::BuildScope(World& world) : m_world(world) { ++m_world.m_buildDepth; }

World::BuildScope::~BuildScope() {
    // Only the outermost scope finishes the build: with two nested scopes the depth goes 2, 1, 0,
    // and the hooks run at 0.
    if (--m_world.m_buildDepth == 0) m_world.FinishBuild();
}

void World::FinishBuild() {
    // Awake and OnEnable of everything made in the scope, in the order it was made. Those may build
    // more (which then goes through a new scope of its own), so take the list first.
    std::vector<Ref<Component>> pending;
    pending.swap(m_deferred);
    for (auto& ref : pending)
        if (Component* c = ref.Get()) c->m_deferred = false;
    for (auto& ref : pending) {
        Component* c = ref.Get();
        // An earlier hook in this loop may have destroyed or deactivated this component.
        if (!c || c->m_destroyRequested || !c->m_gameObject->activeInHierarchy()) continue;
        if (!c->m_awoken) {
            c->m_awoken = true;
            c->Awake();
        }
        if (c->m_enabled && !c->m_onEnableCalled) {
            c->m_onEnableCalled = true;
            c->OnEnable();
        }
    }
}

// --- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) { m_scenes[std::move(name)] = std::move(builder); }

void World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        log::Warning("there is no scene named \"" + std::string(name) + "\"; staying in \"" + m_sceneName + "\"");
        return;
    }
    // Only noted here; Step loads it at the end of the frame. A later request in the same frame
    // replaces this one.
    m_requestedScene = std::string(name);
}

bool World::LoadSceneNow(std::string_view name) {
    auto it = m_scenes.find(std::string(name));
    if (it == m_scenes.end()) {
        log::Warning("there is no scene named \"" + std::string(name) + "\"; staying in \"" + m_sceneName + "\"");
        return false;
    }
    UnloadScene();
    // A pause left on by the last screen must not freeze the timed steps of the next one.
    m_time.SetTimeScale(1);
    // Set before the builder runs, so the builder and the hooks it leads to see the new name.
    m_sceneName = it->first;
    {
        // The inner block closes this scope before OnSceneBuilt, so the systems find components
        // already awake.
        BuildScope scope(*this);
        it->second(*this);
    }
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnSceneBuilt(*this); });
    return true;
}

void World::UnloadScene() {
    for (auto& root : m_roots)
        if (!root->m_persistent) Destroy(root.get());
    // Destroys at once instead of at the end of the frame, so systems hear of the unload after the
    // old objects are gone. The sweep comes last to free the sequences those objects owned.
    ProcessDestroys();
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnSceneUnloaded(*this); });
    m_routines.Sweep();
}

// --- the frame

void World::Step(double realSeconds) {
    // Wake requests last one frame, so a component that still animates has to ask again during
    // this step.
    m_wakeRequestedAt = std::numeric_limits<double>::infinity();
    m_time.Advance(realSeconds);
    // Set before any hook runs, so the scheduler's clock shows this frame's time throughout the
    // step.
    m_routines.SetClock({m_time.time(), m_time.realtimeSinceStartup(), m_time.frameCount()});
    m_input.BeginFrame();
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnInput(*this); });
    RunStarts();
    RunUpdates();
    m_routines.Tick(m_routines.clock());
    RunTimers();
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnTweens(*this); });
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnPhysics(*this); });
    ForEachSystem(m_systems, [this](WorldSystem& system) { system.OnLateUpdate(*this); });
    // Must come before the sweep, which can then free the sequences of owners that died this
    // frame.
    ProcessDestroys();
    m_routines.Sweep();
    if (!m_requestedScene.empty()) {
        // Taken out and cleared before loading, so a LoadScene call made while the new scene is
        // built is kept for the next frame.
        const std::string next = std::move(m_requestedScene);
        m_requestedScene.clear();
        LoadSceneNow(next);
    }
}

void World::RunStarts() {
    // Components made during a Start wait for the next frame, as they would when made in Update;
    // those on inactive objects stay in the list without being copied each frame.
    const std::size_t count = m_pendingStart.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_pendingStart[i].Get();
        if (!c || c->m_started || c->m_destroyRequested || !c->m_awoken || !c->isActiveAndEnabled()) continue;
        // Set before the call, so Start runs once per component.
        c->m_started = true;
        c->Start();
    }
    m_pendingStart.erase(std::remove_if(m_pendingStart.begin(), m_pendingStart.end(),
                                        [](const Ref<Component>& ref) {
                                            const Component* c = ref.Get();
                                            return !c || c->m_started || c->m_destroyRequested;
                                        }),
                         m_pendingStart.end());
}

void World::RunUpdates() {
    // The count is fixed first: if there are 10 components and an Update adds 2, the loop stops at
    // 10. The new ones need their Start first anyway.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = m_components[i];
        if (!c || !c->m_started || c->m_destroyRequested || !c->isActiveAndEnabled()) continue;
        c->Update();
    }
}

// The due time is on the scaled clock: at time 12 a delay of 0.5 gives 12.5, and a time scale of 0
// holds the timer. The owner flag is stored because an empty weak_ptr also reads as expired, which
// would drop timers without an owner.
void World::AddTimer(const Component* owner, std::weak_ptr<char> ownerLife, std::string name, float delay,
                     float repeat, std::function<void()> call) {
    m_timers.push_back({owner, std::move(ownerLife), owner != nullptr, std::move(name), m_time.time() + delay,
                        repeat, std::move(call)});
}

void World::CancelTimers(const Component* owner, std::string_view name, bool allNames) {
    // Only marks the timers, because a timer's own call may get here while RunTimers is walking
    // the list; RunTimers erases them afterwards.
    for (auto& t : m_timers)
        if (t.owner == owner && (allNames || t.name == name)) t.cancelled = true;
}

bool World::HasTimer(const Component* owner, std::string_view name) const {
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return t.owner == owner && t.name == name && !t.cancelled; });
}

void World::RunTimers() {
    const double now = m_time.time();
    // Timers added by a call lie past this count and wait for the next frame, even with no delay.
    const std::size_t count = m_timers.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (m_timers[i].cancelled || (m_timers[i].hasOwner && m_timers[i].ownerLife.expired())) {
            m_timers[i].cancelled = true;
            continue;
        }
        if (now + kWorldTimeEpsilon < m_timers[i].due) continue;
        // The call may add timers (and so move this vector): run a copy.
        std::function<void()> call = m_timers[i].call;
        // Counts from the old due time, so lateness does not add up: due at 1.0 with a repeat of
        // 0.5, a run at 1.2 sets 1.5. The floor of 1e-4 keeps the due time moving when the repeat
        // is 0. Each timer runs at most once per frame.
        if (m_timers[i].repeat >= 0)
            m_timers[i].due += std::max(m_timers[i].repeat, 1e-4);
        else
            m_timers[i].cancelled = true;
        call();
    }
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.cancelled; }),
                   m_timers.end());
}

void World::ProcessDestroys() {
    // OnDestroy may destroy more; go until nothing is left.
    while (!m_destroyQueue.empty() || !m_componentDestroyQueue.empty()) {
        std::vector<Ref<Component>> components;
        // Emptied by a swap, so what the hooks destroy goes into a fresh list for the next round.
        components.swap(m_componentDestroyQueue);
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c) continue;
            GameObject& owner = *c->m_gameObject;
            if (c->m_onEnableCalled) {
                c->m_onEnableCalled = false;
                c->OnDisable();
            }
            if (c->m_awoken) c->OnDestroy();
            c->m_life.End();
            // Cleared, not erased: erasing would shift the slots of the later components, and
            // would upset a loop that is walking the list by index.
            m_components[c->m_updateSlot] = nullptr;
            m_componentsDied = true;
            auto& list = owner.m_components;
            // Frees the component, so c must not be used after this.
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(m_destroyQueue);
        for (auto& ref : objects) {
            GameObject* o = ref.Get();
            // The object may already have gone with a parent destroyed earlier in this list.
            if (!o) continue;
            Teardown(*o);
            auto& siblings = o->m_parent ? o->m_parent->m_children : m_roots;
            siblings.erase(std::remove_if(siblings.begin(), siblings.end(), [o](const auto& p) { return p.get() == o; }),
                           siblings.end());
        }
    }
    if (m_componentsDied) {
        m_components.erase(std::remove(m_components.begin(), m_components.end(), nullptr), m_components.end());
        // Compacting shifts entries, so slots are numbered afresh: in A, null, C the slot of C
        // goes from 2 to 1.
        for (std::size_t i = 0; i < m_components.size(); ++i) m_components[i]->m_updateSlot = i;
        m_componentsDied = false;
    }
}

// Ends a whole tree without freeing it; the caller then erases the root's owning pointer. Children
// go before their parent's own components, so a parent's OnDestroy runs after those below it.
void World::Teardown(GameObject& object) {
    object.m_destroyRequested = true;
    for (auto& child : object.m_children) Teardown(*child);
    for (auto& c : object.m_components) {
        // Skips a component whose life has already ended, so it does not get its last hooks twice.
        if (!c->m_life.Alive()) continue;
        if (c->m_onEnableCalled) {
            c->m_onEnableCalled = false;
            c->OnDisable();
        }
        if (c->m_awoken) c->OnDestroy();
        c->m_destroyRequested = true;
        c->m_life.End();
        m_components[c->m_updateSlot] = nullptr;
    }
    m_componentsDied = true;
    // Comes last, so references to the object still work in the OnDestroy of its components.
    object.m_life.End();
}

void World::SetApplicationPaused(bool paused) {
    // Disabled components and those on inactive objects are told too, as long as they are awake.
    // Components added by a handler are not.
    const std::size_t count = m_components.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = m_components[i]; c && c->m_awoken && !c->m_destroyRequested) c->OnApplicationPause(paused);
}

void World::RequestWakeAfter(double realSeconds) {
    // Stored as a point in real time, so requests can be compared: at 10, asking for 3 and then 1
    // leaves 11. A negative wait counts as 0.
    m_wakeRequestedAt = std::min(m_wakeRequestedAt, m_time.realtimeSinceStartup() + std::max(0.0, realSeconds));
}

double WorldSystem::SecondsUntilWake(const World& world) const {
    // Covers systems that only know whether they animate; one with a slower rate overrides this.
    return Animating(world) ? 0 : std::numeric_limits<double>::infinity();
}

// Returns 0 as soon as something needs the next frame, and otherwise the shortest of the remaining
// waits.
double World::SecondsUntilWake() const {
    // A finger on the screen drives screens frame by frame (holds, drags, tracing) even when it
    // keeps still, so the loop does not sleep under it.
    if (m_input.HasPendingEvents() || m_input.AnyPointer() || !m_requestedScene.empty())
        return 0;
    double soonestSystem = std::numeric_limits<double>::infinity();
    for (const auto& [type, system] : m_systems)
        if ((soonestSystem = std::min(soonestSystem, system->SecondsUntilWake(*this))) <= 0) return 0;
    // Uses the same tests as RunStarts, so a component waiting on an inactive object does not keep
    // the loop awake.
    for (const auto& ref : m_pendingStart)
        if (const Component* c = ref.Get(); c && !c->m_started && !c->m_destroyRequested && c->m_awoken &&
                                             c->isActiveAndEnabled())
            return 0;
    double soonest = std::min({soonestSystem, m_routines.SecondsUntilDue(m_time.timeScale()),
                               m_wakeRequestedAt - m_time.realtimeSinceStartup()});
    // Timers run on scaled time, so the wait is divided by the scale: due at 5, now 3, scale 0.5
    // gives 4 real seconds. At scale 0 they cannot come due and are left out, which also avoids
    // dividing by zero.
    if (m_time.timeScale() > 0)
        for (const auto& t : m_timers)
            if (!t.cancelled && !(t.hasOwner && t.ownerLife.expired()))
                soonest = std::min(soonest, (t.due - m_time.time()) / m_time.timeScale());
    // Something overdue gives a negative wait, which becomes 0.
    return std::max(0.0, soonest);
}

}  // namespace meadow
