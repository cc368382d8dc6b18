#pragma once
// A burst of particles: `count` of them emitted evenly over `duration` seconds from the object's
// origin, each flying off with its own speed, direction, size, spin and colour drawn from the
// settings' ranges with Random::Shared(). Every particle's draws are made when the burst starts,
// so a burst takes one block of the shared sequence. Particles live in the object's local space
// (UI units under a UI parent), move on scaled game time, shrink to endSizeFactor and, with
// fadeOut, fade to transparent. The burst starts when the component is enabled (playOnAwake).

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/drawable.h"
#include "platform/render/mesh_data.h"
#include "platform/render/particle_settings.h"

namespace meadow {

struct Particle {
    // Drawn at emission
    float lifetime = 1;
    Vec2 velocity;     // at emission
    float startSize = 0;
    float spin = 0;    // degrees per second
    Color color;
    // Now
    float age = 0;
    Vec2 position;     // local units from the origin
    float size = 0;
    float rotation = 0;  // degrees
    float alpha = 1;
};

class ParticleSystem : public Component, public Drawable {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings s) : settings(std::move(s)) {}

    ParticleSettings settings;
    bool playOnAwake = true;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // Starts the burst again from the beginning (what is flying is cleared).
    void Play();
    // No more emission; what is flying lives on.
    void Stop();
    void Clear();

    bool isEmitting() const { return m_emitted < m_planned.size(); }
    // Emitting or with particles still alive.
    bool IsAlive() const { return isEmitting() || !m_particles.empty(); }
    int particleCount() const { return static_cast<int>(m_particles.size()); }
    int emittedCount() const { return static_cast<int>(m_emitted); }
    const std::vector<Particle>& particles() const { return m_particles; }

    void OnEnable() override;
    void Update() override;
    void CollectDraws(DrawCollector& collector) override;
    int drawDepth() const override { return sortingOrder; }

private:
    void Advance(float seconds);
    void EmitDue();
    void Pose(Particle& p) const;

    std::vector<Particle> m_planned;  // the whole burst, drawn at Play
    size_t m_emitted = 0;
    float m_elapsed = 0;
    std::vector<Particle> m_particles;
    MeshData m_mesh;  // reused quads
};

}  // namespace meadow
