/*
 * Plays a burst by drawing all of its particles' random values up front and releasing them as
 * their times come. Play fills m_planned; EmitDue copies entries from it to m_particles, with
 * m_emitted marking how far it has got. Each Update ages the flying particles, removes the expired
 * ones and poses the rest from their age, then emits what has come due. CollectDraws turns the
 * living ones into quads in world space.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/render/draw_collector.h"

namespace meadow {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;
// Float sums of frame times land a hair short of an emission time that they reach in exact terms.
constexpr float kParticleTimeEpsilon = 1e-5f;

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    m_particles.clear();
    m_planned.clear();
    m_emitted = 0;
    m_elapsed = 0;
    Random& random = Random::Shared();
    const ParticleSettings& s = settings;
    // The order of draws within a particle decides which random number goes to which property, so
    // swapping two lines changes the look of a seeded burst. An empty colour list takes no draw.
    for (int k = 0; k < s.count; ++k) {
        Particle p;
        p.lifetime = random.Range(s.lifetime.min, s.lifetime.max);
        const float speed = random.Range(s.speed.min, s.speed.max);
        const float angle = random.Range(s.angle.min, s.angle.max) * kDegToRad;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.startSize = random.Range(s.size.min, s.size.max);
        p.spin = random.Range(s.spin.min, s.spin.max);
        p.color = s.colors.empty() ? Color::White()
                                   : s.colors[static_cast<size_t>(random.Range(0, static_cast<int>(s.colors.size())))];
        m_planned.push_back(p);
    }
    // Emits at time zero, so with a duration of 0 the whole burst is out before the first Update.
    EmitDue();
}

// Cutting the plan down to what was emitted makes isEmitting() false without touching the flying
// particles.
void ParticleSystem::Stop() { m_planned.resize(m_emitted); }

// The plan stays, so a burst that is still emitting goes on producing particles.
void ParticleSystem::Clear() { m_particles.clear(); }

void ParticleSystem::Update() {
    if (!IsAlive()) return;
    Advance(gameObject().world().time().deltaTime());
    gameObject().world().RequestNextFrame();  // moving: a windowed main loop must not sleep
}

void ParticleSystem::Advance(float seconds) {
    m_elapsed += seconds;
    // Ageing comes before EmitDue, which gives new particles their own age; the other way round
    // they would be aged twice in this frame.
    for (Particle& p : m_particles) p.age += seconds;
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_particles.end());
    for (Particle& p : m_particles) Pose(p);
    EmitDue();
}

void ParticleSystem::EmitDue() {
    const size_t count = m_planned.size();
    // With 24 particles over 0.15 s the spacing is 0.00625 s: by 0.016 s those due at 0, 0.00625
    // and 0.0125 are out, and the fourth waits for 0.01875.
    const float spacing = count > 0 ? settings.duration / static_cast<float>(count) : 0;
    while (m_emitted < count) {
        const float due = spacing * static_cast<float>(m_emitted);
        if (due > m_elapsed + kParticleTimeEpsilon) break;
        Particle p = m_planned[m_emitted++];
        // Emitted between frames: it has already flown for the rest of the frame.
        p.age = std::max(0.0f, m_elapsed - due);
        // After a long frame a particle may have lived and died unseen; it still counts as
        // emitted.
        if (p.age >= p.lifetime) continue;
        Pose(p);
        m_particles.push_back(p);
    }
}

void ParticleSystem::Pose(Particle& p) const {
    const float t = p.age;
    const float life = p.age / p.lifetime;
    p.position = {p.velocity.x * t, p.velocity.y * t + 0.5f * settings.gravity * t * t};
    p.size = p.startSize * (1 + (settings.endSizeFactor - 1) * life);
    p.rotation = p.spin * t;
    p.alpha = settings.fadeOut ? 1 - life : 1;
}

void ParticleSystem::CollectDraws(DrawCollector& collector) {
    if (m_particles.empty()) return;
    m_mesh.Clear();
    const Mat4 toWorld = transform().LocalToWorld();
    const float groupAlpha = collector.alpha();
    // Corners as DrawCollector::AddQuad takes them: bottom left, top left, top right, bottom right.
    static constexpr float kCorner[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    // v runs downwards: the bottom corners take 1 and the top ones 0.
    static constexpr float kUv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const Particle& p : m_particles) {
        const Color color = p.color.WithAlpha(p.color.a * p.alpha * groupAlpha);
        if (color.a <= 0 || p.size <= 0) continue;
        const float half = p.size * 0.5f;
        const float c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
        int first = 0;
        for (int k = 0; k < 4; ++k) {
            const float x = kCorner[k][0] * half, y = kCorner[k][1] * half;
            // The corner is turned about the particle's own centre, then moved to its position;
            // the object's transform comes last.
            const Vec3 local{p.position.x + x * c - y * s, p.position.y + x * s + y * c, 0};
            const int index = m_mesh.AddVertex(toWorld.TransformPoint(local), {kUv[k][0], kUv[k][1]}, color);
            if (k == 0) first = index;
        }
        m_mesh.indices.insert(m_mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    collector.AddMesh(settings.texture.empty() ? DrawSource::Color : DrawSource::Texture, settings.texture,
                      m_mesh.positions, m_mesh.uvs, m_mesh.colors, m_mesh.indices, sortingOrder,
                      SortingLayerId(sortingLayerName));
}

}  // namespace meadow
