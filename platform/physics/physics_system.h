#pragma once
// The colliders that physics sees (enabled, on active objects), kept in one list so rays never
// walk the scene, and the trigger overlaps of each frame.
//
// Overlaps: every frame (WorldSystem::OnPhysics) each pair of colliders on different objects, at
// least one of them a trigger, whose world boxes overlap (3D, touching counts) is a contact.
// Both objects' components hear OnTriggerEnter on the first frame of a contact, OnTriggerStay on
// every later frame while it lasts, and OnTriggerExit when the boxes separate or when either
// collider is disabled, deactivated or destroyed. The trigger's object hears first. An exit
// caused by a disable or destroy is sent at once, while the leaving collider still exists. A
// destroyed object takes part until the end of the frame, and its own components hear no exit
// while it is torn down; a side that never heard the enter (its partner's handler ended the
// contact first) hears no exit either.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world.h"
#include "platform/physics/bounds_cache.h"
#include "platform/physics/collider.h"

namespace meadow {

class PhysicsSystem : public WorldSystem {
public:
    // Collider::OnEnable and OnDisable call these.
    void Register(Collider& collider);
    void Unregister(Collider& collider);

    bool Raycast(const Ray& ray, RaycastHit& hit);
    std::vector<RaycastHit> RaycastAll(const Ray& ray);

    std::size_t colliderCount() const { return m_colliders.size(); }
    // Pairs overlapping as of the last physics step, less any that ended since.
    std::size_t contactCount() const { return m_contacts.size(); }

    void OnPhysics(World& world) override;

private:
    enum class Event { Enter, Stay, Exit };
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // physics ids, lower first
    struct Contact {
        Collider* first;  // the one with the lower id
        Collider* second;
        bool told[2] = {false, false};  // which side has heard the enter, so only it hears the exit
    };
    // Handles for a notification round, in which handlers may disable or destroy colliders.
    struct Pair {
        PairKey key;
        Ref<Collider> first, second;
        bool told[2] = {false, false};
    };
    struct Candidate {
        std::size_t index;
        double t;
    };

    std::vector<Pair> FindOverlaps();
    void FindHits(const Ray& ray);
    RaycastHit MakeHit(const Ray& ray, const Candidate& c) const;
    void Notify(Event event, const Pair& pair);
    static Pair Ending(const PairKey& key, const Contact& contact);
    void Deliver(Event event, const Ref<Collider>& listener, const Ref<Collider>& other);
    bool StillPaired(const Pair& pair) const;

    std::vector<Collider*> m_colliders;
    BoundsCache m_bounds;
    std::map<PairKey, Contact> m_contacts;
    std::vector<Candidate> m_hits;  // reused by every ray
    std::uint64_t m_nextId = 0;
};

}  // namespace meadow
