// A crowd of dynamic circles chasing a point, each with a solid circle and a trigger ring:
// once through the engine layer (components, transforms, the frame loop, trigger events) and
// once in raw Box2D with the same bodies, shapes and settings.
//
// The two worlds are built in the same order, so Box2D runs the very same simulation in both
// (the run checks that the bodies end where the raw ones do); what differs is the engine's
// work around it. They are stepped in lockstep, one raw step then one engine frame, so that
// load from other programs on the machine falls on both alike. Printed per crowd size: the
// median time per step of each and the median of the per-step ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

// Allocations during measured engine frames; Box2D has allocators of its own.
#include "support/AllocationCount.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBodyRadius = 0.5f;
constexpr float kTriggerRadius = 0.6f;
constexpr float kSpacing = 1.6f;
constexpr float kPull = 12.0f;
constexpr float kDrag = 1.0f;
constexpr int kWarmupSteps = 150;  // long enough for the crowd to pack around the point

b2Vec2 Start(int i, int n) {
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  float half = 0.5f * kSpacing * static_cast<float>(side - 1);
  return {kSpacing * static_cast<float>(i % side) - half, kSpacing * static_cast<float>(i / side) - half};
}

b2Vec2 Pull(b2Vec2 at) {
  b2Vec2 d = -at;
  float len = d.Length();
  return len > 1e-3f ? (kPull / len) * d : b2Vec2_zero;
}

// --- raw Box2D ------------------------------------------------------------------------------

// What a game on raw Box2D would keep at least: begin and end of every touch.
struct RawListener final : b2ContactListener {
  long begins = 0, ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

struct RawCrowd {
  b2World world{b2Vec2(0.0f, -9.81f)};
  RawListener listener;
  std::vector<b2Body*> bodies;

  explicit RawCrowd(int n) {
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);  // as the engine's world
    world.SetContactListener(&listener);
    for (int i = 0; i < n; ++i) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = Start(i, n);
      def.linearDamping = kDrag;
      def.angularDamping = 0.05f;
      def.gravityScale = 0.0f;
      b2Body* body = world.CreateBody(&def);
      b2CircleShape solid;
      solid.m_radius = kBodyRadius;
      b2FixtureDef fd;
      fd.shape = &solid;
      fd.density = 1.0f;
      fd.friction = 0.4f;
      body->CreateFixture(&fd);
      b2CircleShape ring;
      ring.m_radius = kTriggerRadius;
      fd.shape = &ring;
      fd.density = 0.0f;
      fd.isSensor = true;
      body->CreateFixture(&fd);
      b2MassData md;
      body->GetMassData(&md);
      md.I *= 1.0f / md.mass;
      md.mass = 1.0f;
      body->SetMassData(&md);
      bodies.push_back(body);
    }
  }
  void StepOnce() {
    for (b2Body* b : bodies) b->ApplyForceToCenter(Pull(b->GetPosition()), true);
    world.Step(kStep, 8, 3);
  }
};

// --- engine layer ---------------------------------------------------------------------------

struct Chaser final : engine::Component {
  engine::Rigidbody2D* body = nullptr;
  long enters = 0, exits = 0, stays = 0;
  void Awake() override { body = GetComponent<engine::Rigidbody2D>(); }
  void FixedUpdate() override {
    engine::Vector2 p = body->position();
    b2Vec2 f = Pull({p.x, p.y});
    body->AddForce({f.x, f.y});
  }
  void OnTriggerEnter2D(engine::Collider2D*) override { ++enters; }
  void OnTriggerStay2D(engine::Collider2D*) override { ++stays; }
  void OnTriggerExit2D(engine::Collider2D*) override { ++exits; }
};

std::vector<engine::Rigidbody2D*> BuildEngineCrowd(int n) {
  engine::Engine::Reset();
  std::vector<engine::Rigidbody2D*> bodies;
  for (int i = 0; i < n; ++i) {
    // Built inactive and switched on at the end, so that Box2D receives the body and its two
    // fixtures in the raw world's order.
    engine::GameObject& go = engine::GameObject::Create("Enemy");
    go.SetActive(false);
    b2Vec2 p = Start(i, n);
    go.transform().SetPosition({p.x, p.y, 0.0f});
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetDrag(kDrag);
    go.AddComponent<engine::CircleCollider2D>().SetRadius(kBodyRadius);
    auto& ring = go.AddComponent<engine::CircleCollider2D>();
    ring.SetRadius(kTriggerRadius);
    ring.SetIsTrigger(true);
    go.AddComponent<Chaser>();
    go.SetActive(true);
    bodies.push_back(&rb);
  }
  return bodies;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

struct Figures {
  double rawMs = 0, engineMs = 0, ratio = 0, maxDrift = 0, allocsPerStep = 0;
};
std::map<long, Figures> g_figures;

void BM_PhysicsCrowd(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int n = static_cast<int>(state.range(0));
  RawCrowd raw(n);
  std::vector<engine::Rigidbody2D*> bodies = BuildEngineCrowd(n);
  for (int i = 0; i < kWarmupSteps; ++i) {
    raw.StepOnce();
    engine::Engine::Tick(kStep);
  }
  std::vector<double> rawMs, engineMs, ratios;
  g_allocations = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    raw.StepOnce();
    auto t1 = Clock::now();
    g_countAllocations = true;
    engine::Engine::Tick(kStep);  // one fixed step per frame
    g_countAllocations = false;
    auto t2 = Clock::now();
    double r = std::chrono::duration<double, std::milli>(t1 - t0).count();
    double e = std::chrono::duration<double, std::milli>(t2 - t1).count();
    rawMs.push_back(r);
    engineMs.push_back(e);
    ratios.push_back(e / r);
    state.SetIterationTime(e / 1000.0);
  }
  Figures f;
  for (int i = 0; i < n; ++i) {
    engine::Vector2 p = bodies[static_cast<size_t>(i)]->position();
    b2Vec2 q = raw.bodies[static_cast<size_t>(i)]->GetPosition();
    f.maxDrift = std::max(f.maxDrift, static_cast<double>(std::hypot(p.x - q.x, p.y - q.y)));
  }
  f.rawMs = Median(rawMs);
  f.engineMs = Median(engineMs);
  f.ratio = Median(ratios);
  f.allocsPerStep = static_cast<double>(g_allocations) / static_cast<double>(std::max<size_t>(1, rawMs.size()));
  g_figures[n] = f;
  state.counters["raw_ms"] = f.rawMs;
  state.counters["engine_ms"] = f.engineMs;
  state.counters["ratio"] = f.ratio;
  state.counters["drift"] = f.maxDrift;
  state.counters["allocs/step"] = f.allocsPerStep;
  state.counters["contacts"] = static_cast<double>(raw.world.GetContactCount());
  engine::Engine::Reset();
}

BENCHMARK(BM_PhysicsCrowd)->Arg(500)->Arg(1000)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%8s %14s %14s %8s %12s %12s\n", "bodies", "raw ms/step", "engine ms/step", "ratio", "drift",
              "allocs/step");
  for (const auto& [n, f] : g_figures) {
    std::printf("%8ld %14.3f %14.3f %8.3f %12.2g %12.1f\n", n, f.rawMs, f.engineMs, f.ratio, f.maxDrift,
                f.allocsPerStep);
  }
  std::printf("medians over the measured steps; ratio = engine / raw per step. Target: <= 1.25 at 2000.\n"
              "drift: largest distance between an engine body and its raw twin (0: the same simulation)\n");
  benchmark::Shutdown();
  return 0;
}
