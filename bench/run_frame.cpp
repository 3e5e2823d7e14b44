// A headless run frame with a crowd of live enemies: the real run scenes, spawner, registry,
// ground chunks, spawn ring, enemies and physics, with the hero walking a small circle in a
// packed crowd that the start spell's stand-in keeps hitting (the enemies are made too tough
// to die, so the crowd keeps its size). Each frame also asks the registry what a full set of
// spells would: four closest, four random and four three-closest queries.
//
// Beside it runs a raw Box2D world holding the same bodies (copied from the engine's
// colliders once the crowd stands: shapes, layers, sensors, masses; each step given the
// velocities the game gave the engine's bodies and the places code moved them to), stepped in
// lockstep through the warm-up and the measured frames, one raw step and then one run frame,
// so that load from other programs falls on both alike. Printed per crowd size: the median
// frame, the physics part of it, the raw step, their ratio, the game logic outside physics,
// the targeting queries' share and allocations per frame.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <unordered_map>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameProfile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/assets/Resources.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/EnemyStatsData.h"
#include "game/run/autoplay/Autoplay.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/handoff/DefaultRun.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/player/PlayerMovement.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/scenes/RunScenes.h"
#include "game/run/spawner/SpawnManager.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/startup/OnGameLoadIn.h"

#include "support/AllocationCount.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;  // one fixed step per frame
constexpr int kWarmupFrames = 200;
constexpr float kWalkRadius = 1.5f;
constexpr float kWalkTurn = 0.6f;        // radians per second
constexpr float kAreaPerEnemy = 0.55f;   // packed crowd, world units squared
constexpr float kHole = 3.0f;            // free room around the hero
constexpr float kWide = 1.75f;           // the crowd's width over its height, like the screen
constexpr int kQueriesPerKind = 4;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// --- the physics part of a frame ---------------------------------------------------------------

// Marks the start or the end of the engine's physics step: systems run in order, physics at
// -100, after every FixedUpdate. `look` runs beside the mark, before the start mark or after
// the end mark, so that neither the physics time nor the frame holds it (its time is kept
// apart for the frame figures to leave out).
struct Probe final : engine::EngineSystem {
  int at;
  Clock::time_point* mark;
  std::function<void()> look;
  Clock::duration lookTime{};
  Probe(int order, Clock::time_point* m) : at(order), mark(m) {}
  int order() const override { return at; }
  void FixedStep(float) override {
    const auto t = Clock::now();
    if (at > -100) *mark = t;
    if (look) look();
    if (at < -100) *mark = Clock::now();
    lookTime = Clock::now() - t;
  }
};

// --- raw Box2D ---------------------------------------------------------------------------------

struct RawFilter final : b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    const int la = static_cast<int>(a->GetUserData().pointer);
    const int lb = static_cast<int>(b->GetUserData().pointer);
    return (engine::Physics2D::GetLayerCollisionMask(la) & (1 << lb)) != 0;
  }
};

struct RawListener final : b2ContactListener {
  long begins = 0, ends = 0;
  void BeginContact(b2Contact*) override { ++begins; }
  void EndContact(b2Contact*) override { ++ends; }
};

// Box2D shapes of one collider, in its body's frame (the collider's object is the body's).
struct ShapeCollector final : engine::ColliderGeometry {
  std::vector<b2CircleShape> circles;
  std::vector<b2PolygonShape> polygons;
  std::vector<b2EdgeShape> edges;
  void Circle(engine::Vector2 c, float r) override {
    b2CircleShape s;
    s.m_p = {c.x, c.y};
    s.m_radius = r;
    circles.push_back(s);
  }
  void Box(engine::Vector2 c, engine::Vector2 h) override {
    b2PolygonShape s;
    s.SetAsBox(h.x, h.y, {c.x, c.y}, 0.0f);
    polygons.push_back(s);
  }
  void ConvexPolygon(std::span<const engine::Vector2> points) override {
    std::vector<b2Vec2> v;
    for (auto p : points) v.push_back({p.x, p.y});
    b2PolygonShape s;
    s.Set(v.data(), static_cast<int>(v.size()));
    polygons.push_back(s);
  }
  void Segment(engine::Vector2 a, engine::Vector2 b) override {
    b2EdgeShape s;
    s.SetTwoSided({a.x, a.y}, {b.x, b.y});
    edges.push_back(s);
  }
};

// A raw twin of every simulated engine body (and of every static collider's own body).
struct RawWorld {
  b2World world{b2Vec2(0.0f, 0.0f)};
  RawFilter filter;
  RawListener listener;
  struct Twin {
    engine::Transform* follow;   // moved by code: copied before each raw step
    engine::Rigidbody2D* body;   // dynamic: its velocity is copied instead
    b2Body* raw;
    engine::Vector2 velocity{};  // what the game asked of `body` for its last step
    // Where the engine's last step left `follow`, and whether code moved it since (a dynamic
    // body can be carried by a moving parent: the on-screen triggers under the camera).
    engine::Vector2 placed{};
    bool carried = false;
    engine::Vector2 carriedTo{};
  };
  std::vector<Twin> moved;
  int bodies = 0;

  RawWorld() {
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);  // as the engine's world
    world.SetContactFilter(&filter);
    world.SetContactListener(&listener);
  }

  void Add(engine::Collider2D& c, std::map<engine::Rigidbody2D*, b2Body*>& made) {
    engine::Rigidbody2D* rb = c.attachedRigidbody();
    b2Body* body = rb ? made[rb] : nullptr;
    if (!body) {
      b2BodyDef def;
      engine::Transform& t = rb ? rb->transform() : c.transform();
      def.position = {t.position().x, t.position().y};
      def.angle = t.rotation() * 3.14159265f / 180.0f;
      def.type = !rb ? b2_staticBody
                     : rb->bodyType() == engine::RigidbodyType2D::Dynamic   ? b2_dynamicBody
                     : rb->bodyType() == engine::RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                                            : b2_staticBody;
      if (rb) {
        def.linearDamping = rb->drag();
        def.angularDamping = rb->angularDrag();
        def.fixedRotation = (rb->constraints() & engine::kFreezeRotation) != 0;
        def.gravityScale = 0.0f;
        def.linearVelocity = {rb->velocity().x, rb->velocity().y};
      }
      body = world.CreateBody(&def);
      ++bodies;
      if (rb) made[rb] = body;
      if (def.type != b2_staticBody || !rb) moved.push_back({&t, def.type == b2_dynamicBody ? rb : nullptr, body, {}});
    }
    ShapeCollector shapes;
    c.BuildShapes(c.transform().lossyScale(), shapes);
    b2FixtureDef fd;
    fd.isSensor = c.isTrigger();
    fd.density = c.isTrigger() ? 0.0f : 1.0f;
    fd.friction = 0.4f;
    fd.userData.pointer = static_cast<uintptr_t>(c.gameObject().layer());
    for (auto& s : shapes.circles) (fd.shape = &s, body->CreateFixture(&fd));
    for (auto& s : shapes.polygons) (fd.shape = &s, body->CreateFixture(&fd));
    for (auto& s : shapes.edges) (fd.shape = &s, body->CreateFixture(&fd));
    if (rb && body->GetType() == b2_dynamicBody) {
      b2MassData md;
      body->GetMassData(&md);
      if (md.mass > 0.0f) md.I *= rb->mass() / md.mass;
      md.mass = rb->mass();
      body->SetMassData(&md);
    }
  }

  // The velocities the game gave the engine's bodies for the step about to run, taken after
  // FixedUpdate: read after the step instead, they would be what the contacts left of them,
  // and the twins would push into the crowd far less than the engine's bodies do. A body no
  // longer where the last step left it was carried there by code since.
  void TakeVelocities() {
    for (Twin& t : moved) {
      if (!t.body) continue;
      t.velocity = t.body->velocity();
      const engine::Vector2 at(t.follow->position());
      if (at != t.placed) {
        t.carried = true;
        t.carriedTo = at;
      }
    }
  }

  // Taken right after the engine's step: a later change of place was made by code.
  void TakePlaces() {
    for (Twin& t : moved) {
      if (t.body) t.placed = engine::Vector2(t.follow->position());
    }
  }

  // What the engine's bodies were made to do in the last frame: code moves and walking.
  void Follow() {
    for (Twin& t : moved) {
      if (t.body) {
        if (t.carried) t.raw->SetTransform({t.carriedTo.x, t.carriedTo.y}, t.raw->GetAngle());
        t.carried = false;
        t.raw->SetLinearVelocity({t.velocity.x, t.velocity.y});
        continue;
      }
      const engine::Vector3 p = t.follow->position();
      if (p.x != t.raw->GetPosition().x || p.y != t.raw->GetPosition().y) t.raw->SetTransform({p.x, p.y}, t.raw->GetAngle());
    }
  }
};

void CollectColliders(engine::GameObject& go, std::vector<engine::Collider2D*>& out) {
  // Arrows, goo and markers come and go within frames: the copy would outlive them.
  for (engine::Collider2D* c : go.GetComponentsInChildren<engine::Collider2D>(false)) {
    if (c->simulated() && c->gameObject().layer() != RunLayers::EnemyProjectile) out.push_back(c);
  }
}

std::vector<engine::Collider2D*> AllColliders() {
  std::vector<engine::Collider2D*> out;
  for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
    for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) CollectColliders(*root, out);
  }
  for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) CollectColliders(*root, out);
  return out;
}

// --- the run -----------------------------------------------------------------------------------

bool StartRun() {
  engine::Engine::Reset();
  engine::Random::InitState(7);
  std::string error;
  auto record = DefaultRun::CreateRecord({}, error);
  if (!record) {
    std::fprintf(stderr, "run_frame: %s\n", error.c_str());
    return false;
  }
  DefaultRun::Start(record);
  for (int i = 0; i < 60 && !(OnGameLoadIn::Instance && SpawnManager::inst && SpawnManager::inst->spawner); ++i) {
    engine::Engine::Tick(kStep);
  }
  engine::Engine::Tick(kStep);
  return SpawnManager::inst && SpawnManager::inst->spawner && PlayerStaticData::Player();
}

void FillCrowd(int n) {
  // No timetable: the crowd is the one placed here, and too tough to die.
  SpawnManager::inst->waveManager.reset();
  EnemyGlobalStatManager::SetMod(EnemyGlobalStatManager::StatType::Health, 1.0e6f);
  // The crowd strikes and shoots now: the hero must outlive every measured frame.
  if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->Init(1.0e6f);
  const char* kinds[] = {"Enemies/Grunt", "Enemies/Slime", "Enemies/Grunt", "Enemies/Brute", "Enemies/Bowman", "Enemies/Bird"};
  const float b = std::sqrt((static_cast<float>(n) * kAreaPerEnemy) / (3.14159265f * kWide)) + kHole;
  const engine::Vector3 at = PlayerStaticData::Player()->position();
  for (int i = 0; i < n; ++i) {
    const auto* data = engine::Resources::Load<EnemyStatsData>(kinds[i % 6]);
    engine::Vector2 p;
    do {
      p = engine::Random::insideUnitCircle();
    } while (p.magnitude() * b < kHole);
    SpawnManager::inst->spawner->Spawn(*data, {at.x + p.x * b * kWide, at.y + p.y * b, 0.0f});
  }
}

void Walk() {
  auto* movement = PlayerStaticData::Movement();
  const engine::Vector3 centre = PlayerStaticData::Player()->position();
  float angle = 0.0f;
  movement->steering = [centre, angle]() mutable {
    angle += kWalkTurn * kStep;
    const engine::Vector3 p = PlayerStaticData::Player()->position();
    const engine::Vector2 goal{centre.x + kWalkRadius * std::cos(angle), centre.y + kWalkRadius * std::sin(angle)};
    const engine::Vector2 d = goal - engine::Vector2(p);
    return d.magnitude() > 0.05f ? d.normalized() * 0.6f : engine::Vector2::zero();
  };
}

// What a full set of spells asks of the registry in one frame.
void SpellQueries(std::vector<engine::Ref<engine::GameObject>>& scratch) {
  const engine::Vector3 at = PlayerStaticData::Player()->position();
  engine::Ref<engine::GameObject> target;
  for (int i = 0; i < kQueriesPerKind; ++i) {
    benchmark::DoNotOptimize(GlobalEntitiesManager::GetClosestEnemy(target, at));
    benchmark::DoNotOptimize(GlobalEntitiesManager::GetRandomEnemyInRange(target));
    benchmark::DoNotOptimize(GlobalEntitiesManager::GetXNumberOfClosestEnemies(scratch, 3, at));
  }
}

struct Figures {
  double frameMs = 0, physicsMs = 0, rawMs = 0, ratio = 0, logicMs = 0, queryShare = 0, allocs = 0;
  int alive = 0, inRange = 0, rawBodies = 0, hits = 0;
};
std::map<long, Figures> g_figures;

void BM_RunFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!StartRun()) {
    state.SkipWithError("the run did not start");
    return;
  }
  FillCrowd(n);
  Walk();
  Clock::time_point physicsStart, physicsEnd;
  Probe before(-101, &physicsStart), after(-99, &physicsEnd);
  engine::Engine::AddSystem(&before);
  engine::Engine::AddSystem(&after);
  // The twin is made as soon as the crowd stands and lives through the warm-up beside the
  // engine: a world built afresh after it would hold its bodies and contacts in creation
  // order, which steps faster than any world a run has shuffled for a while.
  engine::Engine::Tick(kStep);
  RawWorld raw;
  std::map<engine::Rigidbody2D*, b2Body*> made;
  for (engine::Collider2D* c : AllColliders()) raw.Add(*c, made);
  raw.TakePlaces();
  raw.TakeVelocities();
  before.look = [&raw] { raw.TakeVelocities(); };
  after.look = [&raw] { raw.TakePlaces(); };
  for (int i = 0; i < kWarmupFrames; ++i) {
    raw.Follow();
    raw.world.Step(kStep, 8, 3);
    engine::Engine::Tick(kStep);
  }

  std::vector<engine::Ref<engine::GameObject>> scratch;
  scratch.reserve(8);
  std::vector<double> frame, physics, rawStep, ratios, logic, queries;
  g_allocations = 0;
  int frames = 0;
  for (auto _ : state) {
    raw.Follow();
    const auto t0 = Clock::now();
    raw.world.Step(kStep, 8, 3);
    const auto t1 = Clock::now();
    g_countAllocations = true;
    engine::Engine::Tick(kStep);
    const auto t2 = Clock::now();
    SpellQueries(scratch);
    const auto t3 = Clock::now();
    g_countAllocations = false;
    const double f = Ms(t3 - t1 - before.lookTime - after.lookTime);
    const double p = Ms(physicsEnd - physicsStart);
    frame.push_back(f);
    physics.push_back(p);
    rawStep.push_back(Ms(t1 - t0));
    ratios.push_back(f / Ms(t1 - t0));
    logic.push_back(f - p);
    queries.push_back(Ms(t3 - t2) / f);
    ++frames;
    state.SetIterationTime(f / 1000.0);
  }
  before.look = nullptr;
  after.look = nullptr;
  engine::Engine::RemoveSystem(&before);
  engine::Engine::RemoveSystem(&after);

  Figures fig;
  fig.frameMs = Median(frame);
  fig.physicsMs = Median(physics);
  fig.rawMs = Median(rawStep);
  fig.ratio = Median(ratios);
  fig.logicMs = Median(logic);
  fig.queryShare = Median(queries);
  fig.allocs = static_cast<double>(g_allocations) / std::max(1, frames);
  fig.alive = GlobalEntitiesManager::GetAllEnemiesAmount();
  fig.inRange = GlobalEntitiesManager::GetEnemiesInRangeAmount();
  fig.rawBodies = raw.bodies;
  fig.hits = DPSManager::HitCount();
  g_figures[n] = fig;
  state.counters["frame_ms"] = fig.frameMs;
  state.counters["physics_ms"] = fig.physicsMs;
  state.counters["raw_ms"] = fig.rawMs;
  state.counters["ratio"] = fig.ratio;
  state.counters["alive"] = fig.alive;
  engine::Engine::Reset();
}

BENCHMARK(BM_RunFrame)->Arg(250)->Arg(1000)->Arg(2000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

#include "support/RealPlay.h"

void BM_RealPlay(benchmark::State& state) { realplay::Run(state); }
BENCHMARK(BM_RealPlay)->Arg(250)->Arg(1000)->Arg(2000)->Arg(4000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  engine::Debug::SetEchoLevel(engine::LogType::Error);
  // The sources' own assets, unless the environment names others.
  if (!std::getenv("EMBER_ASSET_DIR")) {
    engine::Resources::SetRoot((std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string());
  }
  RunScenes::Register();
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%7s %6s %7s %10s %10s %8s %7s %9s %9s %9s %8s %6s\n", "enemies", "alive", "inRange", "frame ms",
              "physics", "phys %", "raw ms", "ratio", "logic ms", "queries %", "allocs", "hits");
  for (const auto& [n, f] : g_figures) {
    std::printf("%7ld %6d %7d %10.3f %10.3f %7.1f%% %7.3f %9.3f %9.3f %8.2f%% %8.1f %6d\n", n, f.alive, f.inRange,
                f.frameMs, f.physicsMs, 100.0 * f.physicsMs / f.frameMs, f.rawMs, f.ratio, f.logicMs,
                100.0 * f.queryShare, f.allocs, f.hits);
  }
  std::printf("medians over the measured frames (one fixed step each); ratio = run frame / raw Box2D step, per frame.\n"
              "Targets at 2000: ratio <= 1.5, logic outside physics <= 1 ms, queries < 5 %% of the frame.\n");
  realplay::Print();
  benchmark::Shutdown();
  return 0;
}
