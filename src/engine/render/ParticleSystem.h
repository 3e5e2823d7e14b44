#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value drawn uniformly from [min, max] for each particle.
struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;
  FloatRange() = default;
  FloatRange(float v) : min(v), max(v) {}  // NOLINT: a constant is a range of one value
  FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape {
  Point,   // from the centre in any direction
  Circle,  // from inside the circle (or its edge), outwards
  Box,     // from inside the box, along the emitter's up
  Cone,    // from a segment of width 2 x radius, within `angle` degrees of the emitter's up
};
enum class ParticleSimulationSpace { Local, World };

// A simple emitter. Particles are born by rate over time while it plays (and by Emit at any
// time), move in a straight line under optional gravity, take a start colour drawn at random
// from the start gradient, fade through the colour over their lifetime and die at the end of
// it. They are drawn as the sprite named by `sprite`, or as round dots without one.
// Time: scaled seconds, or real seconds with main.useUnscaledTime (menus shown while paused).
// Each system draws its random numbers from its own generator, so effects never change the
// game's random sequence.
class ParticleSystem final : public Renderer {
 public:
  struct MainModule {
    float duration = 5.0f;  // one emission cycle, seconds
    bool loop = true;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};  // degrees
    Gradient startColor{Color::white()};
    float gravityModifier = 0.0f;    // times 9.81 units per second squared, downwards
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    bool playOnAwake = true;         // plays whenever the object becomes active
    int maxParticles = 1000;
    bool useUnscaledTime = false;
  };
  struct EmissionModule {
    bool enabled = true;
    float rateOverTime = 10.0f;  // particles per second while playing
  };
  struct ShapeModule {
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    Vector2 boxSize{1.0f, 1.0f};
    bool emitFromEdge = false;  // circles only
  };
  struct LooksModule {
    std::string sprite;                           // empty: round dots
    Gradient colorOverLifetime{Color::white()};   // multiplies the start colour
    float endSize = 1.0f;                         // size factor at the end of life
    bool flipX = false;                           // sprites mirrored left to right, when drawn
  };

  ParticleSystem();

  MainModule main;
  EmissionModule emission;
  ShapeModule shape;
  LooksModule looks;

  void Play();
  // Stops emitting; live particles finish their lives unless `clear`.
  void Stop(bool clear = false);
  void Pause();
  void Clear();
  // Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);
  // Advances by `seconds` as the frame loop does.
  void Simulate(float seconds);
  void SetRandomSeed(uint32_t seed) { rng_ = seed ? seed : 1u; }

  // Playing: emitting, or particles still alive after a stop.
  bool isPlaying() const;
  bool isEmitting() const { return playing_ && emitting_; }
  bool isPaused() const { return paused_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current emission cycle.
  float time() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Draw(DrawList& list) override;

 private:
  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
    float rotation = 0.0f;
    Color color;
  };
  float Random01();
  float Pick(const FloatRange& r) { return r.min + (r.max - r.min) * Random01(); }
  void EmitOne();

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  float emitDebt_ = 0.0f;
  uint32_t rng_;
};

}  // namespace engine
