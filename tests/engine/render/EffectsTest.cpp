/*
 * Checks particle systems, lines and trails both by their counts over time and by the draw
 * commands they produce. Particle tests build a system with MakeSystem, advance time with
 * StepSeconds and read particleCount. Drawing tests call Graphics::BuildFrame and inspect
 * lastDrawList without any backend, so a changed setting can be checked with no time passing in
 * between.
 */
#include <gtest/gtest.h>

#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using Engine_Particles = testing::EngineTest;

ParticleSystem& MakeSystem(bool playOnAwake = true) {
  auto& go = GameObject::Create("Sparks");
  // The object is inactive while the component is added and set up, so enabling it at the end
  // starts the system with these settings rather than the defaults. The fixed seed makes runs
  // repeatable.
  go.SetActive(false);
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.main.playOnAwake = playOnAwake;
  ps.main.startLifetime = 1.0f;
  ps.emission.rateOverTime = 10.0f;
  ps.SetRandomSeed(7);
  go.SetActive(true);
  return ps;
}

TEST_F(Engine_Particles, RateLifetimeAndStop) {
  ParticleSystem& ps = MakeSystem();
  EXPECT_TRUE(ps.isPlaying());
  // Births are 0.1 s apart, so stopping halfway between two keeps the count at 5 whatever the
  // rounding. At 1.55 s, 15 have been born and the first 5 have died, leaving 10.
  StepSeconds(0.55);
  EXPECT_EQ(ps.particleCount(), 5);
  StepSeconds(1.0);
  EXPECT_EQ(ps.particleCount(), 10) << "born at 10 per second, each living 1 s";
  ps.Stop();
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "live particles finish their lives";
  // Slightly longer than the 1 s lifetime, so even a particle born just before Stop is gone.
  StepSeconds(1.05);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(Engine_Particles, EmitCapsAndTimeBases) {
  ParticleSystem& ps = MakeSystem(false);
  ps.main.maxParticles = 25;
  // Emit is cut to the room left under maxParticles: 25 of 40 are born and the rest are dropped.
  ps.Emit(40);
  EXPECT_EQ(ps.particleCount(), 25);
  EXPECT_FALSE(ps.isPlaying()) << "Emit does not start the system";
  Time::SetTimeScale(0.0f);
  // Two real seconds are twice the lifetime, so particles would be dead here if unscaled time had
  // counted.
  StepSeconds(2.0);
  EXPECT_EQ(ps.particleCount(), 25) << "scaled time stands still";
  ps.main.useUnscaledTime = true;
  StepSeconds(1.1);
  EXPECT_EQ(ps.particleCount(), 0) << "a menu effect runs on real time";
}

TEST_F(Engine_Particles, OneShotCycleEndsAndDisableClears) {
  ParticleSystem& ps = MakeSystem();
  ps.main.loop = false;
  ps.main.duration = 0.5f;
  // Emission ends at 0.5 s with 5 born. The oldest, born near 0.1 s, lives until about 1.1 s, so
  // all 5 are still there.
  StepSeconds(1.0);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_EQ(ps.particleCount(), 5);
  ps.gameObject().SetActive(false);
  // Disabling drops live particles at once, without a step.
  EXPECT_EQ(ps.particleCount(), 0);
  ps.gameObject().SetActive(true);
  EXPECT_TRUE(ps.isEmitting()) << "plays again on enable";
}

// An idle system leaves the per-frame calls; Play, Emit and a new enable must bring it back.
TEST_F(Engine_Particles, AnIdleSystemWakesForPlayEmitAndEnable) {
  ParticleSystem& ps = MakeSystem(false);
  StepSeconds(0.5);
  ps.Play();
  StepSeconds(0.55);
  EXPECT_EQ(ps.particleCount(), 5) << "Play after an idle spell";
  ps.Stop();
  StepSeconds(1.05);
  ASSERT_EQ(ps.particleCount(), 0);
  StepSeconds(0.5);
  ps.Emit(3);
  StepSeconds(0.5);
  EXPECT_EQ(ps.particleCount(), 3);
  // Together with the 0.5 s above this makes 1.1 s of age, past the 1 s lifetime.
  StepSeconds(0.6);
  EXPECT_EQ(ps.particleCount(), 0) << "emitted particles age and die";
  // The system was built with this off, so without the change enabling it again would start
  // nothing.
  ps.main.playOnAwake = true;
  ps.gameObject().SetActive(false);
  ps.gameObject().SetActive(true);
  StepSeconds(0.55);
  EXPECT_EQ(ps.particleCount(), 5) << "enabled again after an idle spell";
}

TEST_F(Engine_Particles, ParticlesDrawWithTheirColourAndShape) {
  ParticleSystem& ps = MakeSystem(false);
  ps.main.startColor = Gradient(Color::red());
  // No speed and a point shape keep every particle exactly at the emitter, so its position can be
  // compared directly.
  ps.main.startSpeed = 0.0f;
  ps.shape.shape = ParticleShape::Point;
  ps.looks.colorOverLifetime = Gradient(Color::white(), Color::white().WithAlpha(0.0f));
  ps.transform().SetPosition({3, 4, 0});
  ps.Emit(3);
  StepSeconds(0.5);
  Graphics::BuildFrame();
  const auto& world = Graphics::lastDrawList().world();
  ASSERT_EQ(world.size(), 3u);
  const auto& dot = std::get<Shape>(world[0].command);
  EXPECT_EQ(dot.kind, ShapeKind::Ellipse);
  EXPECT_NEAR(dot.center.x, 3.0f, 1e-5f);
  // The lifetime colour multiplies the start colour: at half of 1 s alpha is 1 * 0.5, and green
  // stays 0 from the red start.
  EXPECT_NEAR(dot.fill.a, 0.5f, 0.02f) << "fading over its life";
  EXPECT_EQ(dot.fill.g, 0.0f);

  // The space is read when the frame is built, so live particles move to the screen list, and (3,
  // 4) is now taken as pixels with no camera conversion.
  ps.SetSpace(RenderSpace::Screen);  // an emitter on a menu: pixels, drawn over the world
  Graphics::BuildFrame();
  EXPECT_TRUE(Graphics::lastDrawList().world().empty());
  EXPECT_EQ(Graphics::lastDrawList().screen().size(), 3u);
  // With no world commands, index 0 of the frame is the first screen command.
  EXPECT_EQ(std::get<Shape>(Graphics::lastFrame().commands.at(0)).center, (Vector2{3, 4}));
}

TEST_F(Engine_Particles, SpriteParticlesMirrorAsTheFlipSaysWhenTheyAreDrawn) {
  ParticleSystem& ps = MakeSystem(false);
  ps.main.startSpeed = 0.0f;
  ps.main.startRotation = 30.0f;
  ps.looks.sprite = "Spells/Arrow";
  ps.Emit(2);
  // No step runs in the loop, so the flip must be read while drawing and not stored at birth.
  // Mirroring leaves the rotation at 30 and does not negate it.
  for (bool flip : {false, true, false}) {
    ps.looks.flipX = flip;
    Graphics::BuildFrame();
    const auto& world = Graphics::lastDrawList().world();
    ASSERT_EQ(world.size(), 2u);
    for (const auto& item : world) {
      const auto& quad = std::get<SpriteQuad>(item.command);
      EXPECT_EQ(quad.flipX, flip) << "particles born before the change follow it too";
      EXPECT_FLOAT_EQ(quad.rotation, 30.0f);
    }
  }
}

using Engine_Lines = testing::EngineTest;

TEST_F(Engine_Lines, LineWidthAndColourRunAlongTheLength) {
  auto& go = GameObject::Create("Link");
  auto& line = go.AddComponent<LineRenderer>();
  line.SetPositionCount(3);
  line.SetPosition(0, {0, 0, 0});
  line.SetPosition(1, {1, 0, 0});
  line.SetPosition(2, {4, 0, 0});
  // Index 3 is one past the count of 3: the call warns and adds no point, as the strip below still
  // has three.
  line.SetPosition(3, {9, 9, 0});
  EXPECT_TRUE(log().Contains("out of range", LogType::Warning));
  line.startWidth = 1.0f;
  line.endWidth = 0.0f;
  line.SetColors(Color::black(), Color::white());
  line.texture = "Lightning";
  Graphics::BuildFrame();
  const auto& strip = std::get<Polyline>(Graphics::lastDrawList().world().at(0).command);
  ASSERT_EQ(strip.points.size(), 3u);
  // Width and colour go by distance, not by index. The second point lies 1 along a line of 4, so
  // width is 1 - 0.25 = 0.75 and red is 0.25; by index both would be 0.5.
  EXPECT_NEAR(strip.widths[1], 0.75f, 1e-5f) << "a quarter of the length";
  EXPECT_NEAR(strip.colors[1].r, 0.25f, 1e-5f);
  EXPECT_NE(strip.texture, nullptr);

  // Points now count from the object, so the last one, at 4, is drawn at 10 + 4 = 14.
  line.useWorldSpace = false;
  go.transform().SetPosition({10, 0, 0});
  Graphics::BuildFrame();
  EXPECT_NEAR(std::get<Polyline>(Graphics::lastDrawList().world().at(0).command).points[2].x, 14.0f, 1e-5f);
}

TEST_F(Engine_Lines, TrailPointsExpireAfterTheirTime) {
  auto& go = GameObject::Create("Comet");
  auto& trail = go.AddComponent<TrailRenderer>();
  trail.time = 0.5f;
  trail.minVertexDistance = 0.05f;
  // Moves of 0.1 exceed minVertexDistance, so each step adds a point. Thirty steps take about as
  // long as the trail's 0.5 s, hence the tolerance of one point at the old end.
  for (int i = 0; i < 30; ++i) {
    go.transform().SetPosition({i * 0.1f, 0, 0});
    Step();
  }
  EXPECT_NEAR(trail.positionCount(), 30, 1);
  Step(60);
  EXPECT_EQ(trail.positionCount(), 1) << "a resting object keeps only its newest point";
  // The jump adds a second point; the resting one becomes the tail, where the trail is narrower.
  go.transform().SetPosition({5, 0, 0});
  Step();
  Graphics::BuildFrame();
  const auto& strip = std::get<Polyline>(Graphics::lastDrawList().world().at(0).command);
  EXPECT_EQ(strip.points.front(), (Vector2{5, 0})) << "the head first";
  EXPECT_GT(strip.widths.front(), strip.widths.back());
  go.SetActive(false);
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace engine
