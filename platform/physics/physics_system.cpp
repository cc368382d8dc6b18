/*
 * Answers ray queries and sends trigger events for the registered colliders, both from the boxes
 * the bounds cache keeps in the same order as the collider list. Rays collect candidate hits and
 * then rank them. Each physics step compares the current overlaps with the recorded contacts,
 * sending exits first, then enters and stays. Handlers may disable or destroy colliders while
 * events go out, so pairs hold references that are checked again before each use, and contacts are
 * updated before anyone is told.
 */
#include "platform/physics/physics_system.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/render/drawable.h"

namespace meadow {
namespace {

// The widget depth that breaks ties between equally near hits.
int DepthOf(const GameObject& object) {
    // INT_MIN marks that no drawable was found, so a negative depth still counts; an object
    // without drawables ranks as 0.
    int depth = INT_MIN;
    for (auto* c : object.GetComponents<Component>())
        if (auto* d = dynamic_cast<Drawable*>(c)) depth = std::max(depth, d->drawDepth());
    return depth == INT_MIN ? 0 : depth;
}

// Slab test in double precision: camera rays start a billion units out, where a float could not
// tell a box at z 0 from one at z -1.
bool Intersect(const Ray& ray, const WorldBox& box, double& t) {
    const double o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const double d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const double lo[3] = {box.min.x, box.min.y, box.min.z};
    const double hi[3] = {box.max.x, box.max.y, box.max.z};
    // The interval starts as the whole line, and each axis narrows it to the part between that
    // axis's two faces.
    double tMin = -std::numeric_limits<double>::infinity();
    double tMax = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by zero. It misses if it starts
        // outside them; otherwise this axis sets no limit.
        if (d[i] == 0) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        // With origin z -10, direction z 2 and a box from -1 to 1, the ray enters at t 4.5 and
        // leaves at 5.5. A negative direction meets the faces in reverse, hence the swap.
        double t1 = (lo[i] - o[i]) / d[i], t2 = (hi[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    // The whole box lies behind the origin.
    if (tMax < 0) return false;
    // A ray that starts inside the box hits at t 0, not at a negative entry point.
    t = std::max(tMin, 0.0);
    return true;
}

// Boxes that merely touch count as overlapping, which also lets flat boxes with equal z meet.
bool Overlap(const WorldBox& a, const WorldBox& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
           a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// A destroy request on any ancestor takes this object down too, so the whole parent chain is
// searched.
bool Dying(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parentObject())
        if (o->destroyRequested()) return true;
    return false;
}

}  // namespace

// --- registration

void PhysicsSystem::Register(Collider& c) {
    if (c.m_physicsSlot >= 0) return;
    c.m_physicsSlot = static_cast<int>(m_colliders.size());
    // Each registration takes a new id, so contacts from before a disable cannot be mistaken for
    // those after it.
    c.m_physicsId = ++m_nextId;
    m_colliders.push_back(&c);
    m_bounds.Invalidate();
}

void PhysicsSystem::Unregister(Collider& c) {
    if (c.m_physicsSlot < 0) return;
    const auto slot = static_cast<std::size_t>(c.m_physicsSlot);
    // The last collider fills the gap, so removal does not shift the list. When c is itself the
    // last, this rewrites its own slot, which is why the slot is set to -1 only afterwards.
    m_colliders[slot] = m_colliders.back();
    m_colliders[slot]->m_physicsSlot = static_cast<int>(slot);
    m_colliders.pop_back();
    c.m_physicsSlot = -1;
    m_bounds.Invalidate();

    // Exits are collected first and sent after the loop, because a handler may unregister another
    // collider and erase from m_contacts, which would upset the iteration.
    std::vector<Pair> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (it->second.first == &c || it->second.second == &c) {
            ended.push_back(Ending(it->first, it->second));
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : ended) Notify(Event::Exit, pair);
}

PhysicsSystem::Pair PhysicsSystem::Ending(const PairKey& key, const Contact& contact) {
    // The told flags are copied because the contact is erased before its exit goes out.
    return {key, contact.first, contact.second, {contact.told[0], contact.told[1]}};
}

// --- rays

void PhysicsSystem::FindHits(const Ray& ray) {
    // m_hits is reused by every ray query, and its indexes are valid only until the collider list
    // changes.
    m_hits.clear();
    const auto& boxes = m_bounds.Refresh(m_colliders);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        double t = 0;
        if (Intersect(ray, boxes[i], t)) m_hits.push_back({i, t});
    }
}

RaycastHit PhysicsSystem::MakeHit(const Ray& ray, const Candidate& c) const {
    const double dx = ray.direction.x, dy = ray.direction.y, dz = ray.direction.z;
    const Vec3 point{static_cast<float>(ray.origin.x + dx * c.t), static_cast<float>(ray.origin.y + dy * c.t),
                     static_cast<float>(ray.origin.z + dz * c.t)};
    // t counts in lengths of the direction vector, which need not be 1: at t 4.5 with a direction
    // of length 2 the distance is 9.
    return {m_colliders[c.index], point, static_cast<float>(c.t * std::sqrt(dx * dx + dy * dy + dz * dz))};
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit) {
    FindHits(ray);
    if (m_hits.empty()) return false;
    double nearest = m_hits.front().t;
    for (const Candidate& c : m_hits) nearest = std::min(nearest, c.t);
    // Depths only matter among the equally near, so only those pay for the look-up.
    const Candidate* best = nullptr;
    int bestDepth = 0;
    for (const Candidate& c : m_hits) {
        // Exact comparison works because nearest is a copy of one of these values.
        if (c.t != nearest) continue;
        const Collider& collider = *m_colliders[c.index];
        const int depth = DepthOf(collider.gameObject());
        if (best) {
            const Collider& current = *m_colliders[best->index];
            const auto serial = collider.gameObject().serial(), bestSerial = current.gameObject().serial();
            // The later keys decide only when the earlier ones are equal. The id comes last and
            // separates two colliders on the same object.
            const bool wins = depth != bestDepth      ? depth > bestDepth
                              : serial != bestSerial ? serial > bestSerial
                                                     : collider.m_physicsId > current.m_physicsId;
            if (!wins) continue;
        }
        best = &c;
        bestDepth = depth;
    }
    // At least one candidate has the nearest t, so best is set here. On a miss the function has
    // already returned and hit is left as it was.
    hit = MakeHit(ray, *best);
    return true;
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Ray& ray) {
    FindHits(ray);
    // The tie-break keys are looked up once per hit here, so the sort does not search an object's
    // components at every comparison.
    struct Ranked {
        Candidate candidate;
        int depth;
        std::uint64_t serial, id;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(m_hits.size());
    for (const Candidate& c : m_hits) {
        const Collider& collider = *m_colliders[c.index];
        ranked.push_back({c, DepthOf(collider.gameObject()), collider.gameObject().serial(), collider.m_physicsId});
    }
    // The same order as in Raycast, so the first element is the hit Raycast would pick.
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.candidate.t != b.candidate.t) return a.candidate.t < b.candidate.t;
        if (a.depth != b.depth) return a.depth > b.depth;
        if (a.serial != b.serial) return a.serial > b.serial;
        return a.id > b.id;
    });
    std::vector<RaycastHit> hits;
    hits.reserve(ranked.size());
    for (const Ranked& r : ranked) hits.push_back(MakeHit(ray, r.candidate));
    return hits;
}

// --- overlaps

std::vector<PhysicsSystem::Pair> PhysicsSystem::FindOverlaps() {
    const auto& boxes = m_bounds.Refresh(m_colliders);
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < m_colliders.size(); ++i) {
        Collider* trigger = m_colliders[i];
        // Pairs are sought from triggers alone, so two colliders that are not triggers never form
        // a pair.
        if (!trigger->isTrigger) continue;
        for (std::size_t j = 0; j < m_colliders.size(); ++j) {
            Collider* other = m_colliders[j];
            // Colliders on the same object do not trigger each other.
            if (i == j || &other->gameObject() == &trigger->gameObject()) continue;
            // Two triggers meet once, from the side with the lower id.
            if (other->isTrigger && other->m_physicsId < trigger->m_physicsId) continue;
            if (!Overlap(boxes[i], boxes[j])) continue;
            // The lower id goes first whichever side is the trigger, so a pair has the same key in
            // every step: ids 7 and 3 give {3, 7}.
            const bool triggerFirst = trigger->m_physicsId < other->m_physicsId;
            Collider* first = triggerFirst ? trigger : other;
            Collider* second = triggerFirst ? other : trigger;
            pairs.push_back({{first->m_physicsId, second->m_physicsId}, first, second});
        }
    }
    // OnPhysics searches this list by binary search, which needs it sorted by key. It also makes
    // events go out in registration order.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.key < b.key; });
    return pairs;
}

bool PhysicsSystem::StillPaired(const Pair& pair) const {
    // A handler may have disabled either collider, or disabled and enabled it again (a new id).
    const Collider* a = pair.first.Get();
    // The slot check catches a collider that is disabled now, and the key comparison one that was
    // enabled again under another id.
    const Collider* b = pair.second.Get();
    return a && b && a->m_physicsSlot >= 0 && b->m_physicsSlot >= 0 &&
           PairKey{a->m_physicsId, b->m_physicsId} == pair.key;
}

void PhysicsSystem::OnPhysics(World&) {
    // A snapshot for the whole step: colliders that handlers enable or move are first seen in the
    // next one.
    const std::vector<Pair> overlaps = FindOverlaps();
    // The comparison reads only the key, so empty references are enough for the probe.
    const auto overlapping = [&](const PairKey& key) {
        return std::binary_search(overlaps.begin(), overlaps.end(), Pair{key, {}, {}},
                                  [](const Pair& a, const Pair& b) { return a.key < b.key; });
    };

    // Contacts missing from the snapshot are removed before any exit is sent, so a handler that
    // disables one of these colliders does not cause a second exit for the same contact.
    std::vector<Pair> ended;
    for (auto it = m_contacts.begin(); it != m_contacts.end();) {
        if (!overlapping(it->first)) {
            ended.push_back(Ending(it->first, it->second));
            it = m_contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : ended) Notify(Event::Exit, pair);

    for (const Pair& pair : overlaps) {
        // Exit handlers, and those of earlier pairs, may already have broken this one.
        if (!StillPaired(pair)) continue;
        if (m_contacts.count(pair.key)) {
            Notify(Event::Stay, pair);
        } else {
            // Recorded before the handlers run, so a disable inside them sends the exit.
            m_contacts.emplace(pair.key, Contact{pair.first.Get(), pair.second.Get()});
            Notify(Event::Enter, pair);
        }
    }
}

// Tells both sides of a pair about one event, checking between the two whether the first side's
// handlers ended the contact.
void PhysicsSystem::Notify(Event event, const Pair& pair) {
    const Collider* a = pair.first.Get();
    const Collider* b = pair.second.Get();
    if (!a || !b) return;
    // The trigger's object hears first; of two triggers, the one with the lower id.
    const bool swap = !a->isTrigger && b->isTrigger;
    // Side 0 is pair.first and side 1 is pair.second; swap merely reverses who hears first. If
    // just the second is a trigger, the order is 1, 0.
    for (const int side : {swap ? 1 : 0, swap ? 0 : 1}) {
        const Ref<Collider>& listener = side == 0 ? pair.first : pair.second;
        const Ref<Collider>& other = side == 0 ? pair.second : pair.first;
        if (event == Event::Exit) {
            // Only a side that was told of the contact hears its end. If the first listener
            // disables its collider on enter, it gets the exit, while the other side hears neither
            // event.
            if (pair.told[side]) Deliver(event, listener, other);
            continue;
        }
        // An enter or stay whose contact a handler has just ended is not passed on.
        auto contact = m_contacts.find(pair.key);
        // The contact is looked up again for each side, because handlers can erase it and leave an
        // older iterator dangling.
        if (contact == m_contacts.end()) return;
        // Set before delivery, so a handler that disables its collider during this very call still
        // gets the exit.
        contact->second.told[side] = true;
        Deliver(event, listener, other);
    }
}

void PhysicsSystem::Deliver(Event event, const Ref<Collider>& listener, const Ref<Collider>& other) {
    Collider* self = listener.Get();
    // A destroyed object is whole until the end of the frame; its exit comes while it is torn
    // down, when its components are no longer told anything.
    if (!self || !other || (event == Event::Exit && Dying(self->gameObject()))) return;
    // Handlers may add or destroy components, so the loop runs over a copied list of references. A
    // component destroyed on the way is skipped, and one added now waits for the next event.
    std::vector<Ref<Component>> components;
    for (Component* c : self->gameObject().GetComponents<Component>()) components.emplace_back(c);
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        // Fetched again for each component, since the previous handler may have destroyed the
        // other collider; the rest are then not told.
        Collider* o = other.Get();
        if (!o) return;
        if (!component) continue;
        switch (event) {
            case Event::Enter: component->OnTriggerEnter(*o); break;
            case Event::Stay: component->OnTriggerStay(*o); break;
            case Event::Exit: component->OnTriggerExit(*o); break;
        }
    }
}

// --- the free functions

bool Physics::Raycast(World& world, const Ray& ray, RaycastHit& hit) {
    PhysicsSystem* physics = world.FindSystem<PhysicsSystem>();
    // Without a physics system the ray misses and hit is not written.
    return physics && physics->Raycast(ray, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Ray& ray) {
    PhysicsSystem* physics = world.FindSystem<PhysicsSystem>();
    return physics ? physics->RaycastAll(ray) : std::vector<RaycastHit>{};
}

}  // namespace meadow
