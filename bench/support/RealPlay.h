#pragma once
// The RealPlay case of run_frame: a run as it is played. The run's own scene and content,
// enemies of normal strength that die, drop orbs and come back from their pools (a keeper
// tops the crowd up through the spawner's own spawn points), the Arrow shooting, the autoplay
// steering the hero, 60 Hz frames over the 50 Hz fixed step. Its raw twin is a plain Box2D
// world holding the same bodies as they come and go (enemies, projectiles, orbs, pickups,
// the hero, the scenery), stepped just before each of the engine's steps with the
// velocities and placements the game gave the engine's bodies. Times are taken with the
// thread's CPU clock beside the wall clock. A last pass with the frame profile on gives the
// time per system. Included once, by run_frame.cpp, inside its own namespace after its raw
// helpers (it includes what this needs).

namespace realplay {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmupFrames = 300;
constexpr int kProfileFrames = 120;
constexpr int kTopUpPerFrame = 12;

// Wall and thread CPU time, in milliseconds.
struct Stamp {
  double wall = 0.0, cpu = 0.0;
  static Stamp Now() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    const double cpu = static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
    return {Ms(Clock::now().time_since_epoch()), cpu};
  }
  Stamp operator-(const Stamp& o) const { return {wall - o.wall, cpu - o.cpu}; }
  Stamp& operator+=(const Stamp& o) {
    wall += o.wall;
    cpu += o.cpu;
    return *this;
  }
};

// The crowd's kinds in the order the first crowd is placed, and the mix the keeper holds.
const char* const kKinds[] = {"Enemies/Grunt", "Enemies/Slime", "Enemies/Grunt", "Enemies/Brute", "Enemies/Bowman", "Enemies/Bird"};
constexpr int kKindCount = 6;
struct Share {
  const char* kind;
  int parts;  // of kKindCount
};
constexpr Share kMix[] = {{"Enemies/Grunt", 2}, {"Enemies/Slime", 1}, {"Enemies/Brute", 1}, {"Enemies/Bowman", 1}, {"Enemies/Bird", 1}};

// Keeps the crowd at its size and mix: the spawner places each missing enemy at one of its own
// spawn points around the view, a few a frame, as a wave would, and each dead one is replaced
// by its own kind, so every kind's pool serves its own dead.
class CrowdKeeper final : public engine::Component {
 public:
  int size = 0;
  void Update() override {
    SpawnManager* sm = SpawnManager::inst.get();
    if (!sm || !sm->spawner || !sm->pools) return;
    if (!data_[0]) {  // looked up once: a lookup builds its path
      for (size_t k = 0; k < std::size(kMix); ++k) data_[k] = engine::Resources::Load<EnemyStatsData>(kMix[k].kind);
    }
    for (int i = 0; i < kTopUpPerFrame; ++i) {
      const EnemyStatsData* most = nullptr;
      int missing = 0;
      for (size_t k = 0; k < std::size(kMix); ++k) {
        const int lack = data_[k] ? size * kMix[k].parts / kKindCount - sm->pools->ActiveOf(*data_[k]) : 0;
        if (lack > missing) most = data_[k], missing = lack;
      }
      if (!most) return;
      sm->spawner->SpawnEnemy(*most, false, {});
    }
  }

 private:
  const EnemyStatsData* data_[std::size(kMix)] = {};
};

// A raw Box2D twin of the engine's simulated bodies, which come and go during play.
struct LiveTwin {
  b2World world{b2Vec2(0.0f, 0.0f)};
  RawFilter filter;
  struct Body {
    engine::Ref<engine::Rigidbody2D> rb;     // the engine's body, or
    engine::Ref<engine::Collider2D> solo;    // the collider that has no body
    engine::Transform* follow = nullptr;
    b2Body* raw = nullptr;
    bool dynamic = false;
    uint32_t seen = 0;
    engine::Vector2 placed{};  // where the engine's last step left it
    std::vector<engine::Collider2D*> colliders;
  };
  struct Shapes {
    engine::Ref<engine::Collider2D> ref;
    b2Body* on = nullptr;
  };
  std::unordered_map<const void*, Body> bodies;
  std::unordered_map<const engine::Collider2D*, Shapes> shapes;
  std::vector<engine::Collider2D*> scratch;
  uint32_t stamp = 0;
  long steps = 0;

  LiveTwin() {
    world.SetAllowSleeping(false);
    world.SetContinuousPhysics(false);
    world.SetContactFilter(&filter);
  }

  void Collect(engine::GameObject& go) {
    for (engine::Collider2D* c : go.GetComponentsInChildren<engine::Collider2D>(false)) {
      if (c->simulated()) scratch.push_back(c);
    }
  }

  void Drop(Body& b) {
    for (engine::Collider2D* c : b.colliders) shapes.erase(c);
    world.DestroyBody(b.raw);
    b.raw = nullptr;
    b.colliders.clear();
  }

  void Make(Body& b, engine::Collider2D& c, engine::Rigidbody2D* rb) {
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
    }
    b.raw = world.CreateBody(&def);
    b.follow = &t;
    b.dynamic = def.type == b2_dynamicBody;
    b.rb = rb;
    b.solo = rb ? nullptr : &c;
    b.placed = engine::Vector2(t.position());
  }

  void AddShapes(Body& b, engine::Collider2D& c, engine::Rigidbody2D* rb) {
    ShapeCollector collected;
    c.BuildShapes(c.transform().lossyScale(), collected);
    b2FixtureDef fd;
    fd.isSensor = c.isTrigger();
    fd.density = c.isTrigger() ? 0.0f : 1.0f;
    fd.friction = 0.4f;
    fd.userData.pointer = static_cast<uintptr_t>(c.gameObject().layer());
    for (auto& s : collected.circles) (fd.shape = &s, b.raw->CreateFixture(&fd));
    for (auto& s : collected.polygons) (fd.shape = &s, b.raw->CreateFixture(&fd));
    for (auto& s : collected.edges) (fd.shape = &s, b.raw->CreateFixture(&fd));
    if (rb && b.dynamic) {
      b2MassData md;
      b.raw->GetMassData(&md);
      if (md.mass > 0.0f) md.I *= rb->mass() / md.mass;
      md.mass = rb->mass();
      b.raw->SetMassData(&md);
    }
    shapes[&c] = {&c, b.raw};
    b.colliders.push_back(&c);
  }

  // Before each engine step: the same bodies, where code put them, with the velocities the
  // game gave them.
  void Follow() {
    ++stamp;
    scratch.clear();
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
      for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects()) Collect(*root);
    }
    for (engine::GameObject* root : engine::SceneManager::PersistentScene().GetRootGameObjects()) Collect(*root);
    std::sort(scratch.begin(), scratch.end(), [](auto* x, auto* y) { return x->GetInstanceID() < y->GetInstanceID(); });
    for (engine::Collider2D* c : scratch) {
      engine::Rigidbody2D* rb = c->attachedRigidbody();
      const void* key = rb ? static_cast<const void*>(rb) : static_cast<const void*>(c);
      Body& b = bodies[key];
      const bool same = b.raw && (rb ? b.rb.get() == rb : b.solo.get() == c);
      if (b.raw && !same) Drop(b);
      if (!b.raw) Make(b, *c, rb);
      auto s = shapes.find(c);
      if (s != shapes.end() && (s->second.ref.get() != c || s->second.on != b.raw)) shapes.erase(s), s = shapes.end();
      if (s == shapes.end()) AddShapes(b, *c, rb);
      if (b.seen != stamp) {
        const bool back = !b.raw->IsEnabled() || b.seen + 1 != stamp;
        b.seen = stamp;
        if (!b.raw->IsEnabled()) b.raw->SetEnabled(true);
        const engine::Vector2 at(b.follow->position());
        if (back || at != b.placed) b.raw->SetTransform({at.x, at.y}, b.raw->GetAngle());
        if (b.dynamic && b.rb) b.raw->SetLinearVelocity({b.rb->velocity().x, b.rb->velocity().y});
      }
    }
    for (auto it = bodies.begin(); it != bodies.end();) {
      Body& b = it->second;
      const bool alive = b.rb ? static_cast<bool>(b.rb) : static_cast<bool>(b.solo);
      if (b.seen == stamp) {
        ++it;
      } else if (!alive || !b.raw) {
        if (b.raw) Drop(b);
        it = bodies.erase(it);
      } else {
        if (b.raw->IsEnabled()) b.raw->SetEnabled(false);
        ++it;
      }
    }
  }

  // After each engine step: a later change of place was made by code.
  void TakePlaces() {
    for (auto& [key, b] : bodies) {
      if (b.seen == stamp && b.follow) b.placed = engine::Vector2(b.follow->position());
    }
  }

  int enabledBodies() const {
    int n = 0;
    for (const auto& [key, b] : bodies) n += b.raw && b.raw->IsEnabled();
    return n;
  }
};

// The systems the figures name, from the profile's parts.
const char* SystemOf(const std::string& part) {
  auto has = [&](const char* s) { return part.find(s) != std::string::npos; };
  if (has("Probe")) return nullptr;
  if (has("autoplay") || has("Autoplay")) return "autoplay";
  if (has("targeting") || has("GlobalEntitiesManager")) return "registry+targeting";
  if (has("DamageText")) return "damage text";
  if (has("Movement")) return "movement";
  if (has("Animator")) return "animators";
  if (has("Status")) return "statuses";
  if (has("Spawn") || has("Pool") || has("Destroyer") || has("CrowdKeeper")) return "spawner";
  if (has("Particle") || has("Effect") || has("Shadow")) return "effects";
  if (has("physics sync")) return "physics sync";
  if (has("physics events")) return "events";
  if (has("physics write-back")) return "write-back";
  if (has("own overlaps")) return "own overlaps";
  if (has("Box2D step")) return "Box2D step";
  if (has("routines")) return "routines";
  return "other";
}

struct Figures {
  double frameMs = 0, frameP95 = 0, frameCpu = 0, frameCpuP95 = 0, physicsShare = 0, logicMs = 0, logicCpu = 0;
  double rawMs = 0, rawCpu = 0, ratio = 0, ratioCpu = 0, allocs = 0, allocFrames = 0, killsPerSecond = 0;
  int alive = 0, rawBodies = 0, orbs = 0, orbsMade = 0, effectsMade = 0;
  std::vector<std::pair<std::string, double>> systems;  // ms per frame
  std::vector<engine::FrameProfile::Part> top;
};
std::map<long, Figures> figures;

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
  return v[k];
}

// The before-physics and after-physics probes of the twin.
struct Probes {
  struct At final : engine::EngineSystem {
    int at;
    std::function<void()> look;
    At(int order) : at(order) {}
    int order() const override { return at; }
    void FixedStep(float) override {
      if (look) look();
    }
  };
  At before{-101}, after{-99};
  Stamp physicsStart, physics, looks, raw;
  Probes() {
    engine::Engine::AddSystem(&before);
    engine::Engine::AddSystem(&after);
  }
  ~Probes() {
    engine::Engine::RemoveSystem(&before);
    engine::Engine::RemoveSystem(&after);
  }
  void Watch(LiveTwin& twin) {
    before.look = [this, &twin] {
      const bool counting = g_countAllocations;
      g_countAllocations = false;
      const Stamp t0 = Stamp::Now();
      twin.Follow();
      const Stamp t1 = Stamp::Now();
      twin.world.Step(kStep, 8, 3);
      ++twin.steps;
      const Stamp t2 = Stamp::Now();
      raw += t2 - t1;
      looks += t2 - t0;
      physicsStart = Stamp::Now();
      g_countAllocations = counting;
    };
    after.look = [this, &twin] {
      const bool counting = g_countAllocations;
      g_countAllocations = false;
      const Stamp t0 = Stamp::Now();
      physics += t0 - physicsStart;
      twin.TakePlaces();
      looks += Stamp::Now() - t0;
      g_countAllocations = counting;
    };
  }
  void Unwatch() {
    before.look = nullptr;
    after.look = nullptr;
  }
  void Zero() { physics = looks = raw = {}; }
};

void Run(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  if (!StartRun()) {
    state.SkipWithError("the run did not start");
    return;
  }
  // The keeper, not the timetable, decides the crowd's size; the hero must outlive the run.
  SpawnManager::inst->waveManager.reset();
  if (PlayerHealth* health = PlayerStaticData::PlayerHealth()) health->Init(1.0e9f);
  Autoplay::Attach();
  auto& keeperObject = engine::GameObject::Create("CrowdKeeper");
  engine::SceneManager::DontDestroyOnLoad(keeperObject);
  keeperObject.AddComponent<CrowdKeeper>().size = n;
  // The first crowd stands round the hero at once, as late in a run.
  const float b = std::sqrt((static_cast<float>(n) * kAreaPerEnemy * 2.0f) / (3.14159265f * kWide)) + kHole * 2.0f;
  const engine::Vector3 at = PlayerStaticData::Player()->position();
  for (int i = 0; i < n; ++i) {
    engine::Vector2 p;
    do {
      p = engine::Random::insideUnitCircle();
    } while (p.magnitude() * b < kHole * 2.0f);
    SpawnManager::inst->spawner->Spawn(*engine::Resources::Load<EnemyStatsData>(kKinds[i % kKindCount]),
                                      {at.x + p.x * b * kWide, at.y + p.y * b, 0.0f});
  }

  LiveTwin twin;
  Probes probes;
  probes.Watch(twin);
  for (int i = 0; i < kWarmupFrames; ++i) engine::Engine::Tick(kFrame);

  std::vector<double> frame, frameCpu, logic, logicCpu, ratio, ratioCpu, physicsShare;
  Stamp rawTotal, frameTotal;
  g_allocations = 0;
  int frames = 0, allocating = 0;
  const int killsBefore = PlayerStaticData::Kills();
  for (auto _ : state) {
    probes.Zero();
    const long allocatedBefore = g_allocations;
    g_countAllocations = true;
    const Stamp t0 = Stamp::Now();
    engine::Engine::Tick(kFrame);
    const Stamp t1 = Stamp::Now();
    g_countAllocations = false;
    allocating += g_allocations != allocatedBefore;
    const Stamp f = (t1 - t0) - probes.looks;
    frame.push_back(f.wall);
    frameCpu.push_back(f.cpu);
    logic.push_back(f.wall - probes.physics.wall);
    logicCpu.push_back(f.cpu - probes.physics.cpu);
    if (probes.raw.wall > 0.0) {
      ratio.push_back(f.wall / probes.raw.wall);
      ratioCpu.push_back(f.cpu / probes.raw.cpu);
      physicsShare.push_back(probes.physics.wall / f.wall);
      rawTotal += probes.raw;
      frameTotal += f;
    }
    ++frames;
    state.SetIterationTime(f.wall / 1000.0);
  }
  Figures fig;
  fig.killsPerSecond = (PlayerStaticData::Kills() - killsBefore) / (frames * kFrame);
  fig.frameMs = Median(frame);
  fig.frameP95 = Percentile(frame, 0.95);
  fig.frameCpu = Median(frameCpu);
  fig.frameCpuP95 = Percentile(frameCpu, 0.95);
  fig.logicMs = Median(logic);
  fig.logicCpu = Median(logicCpu);
  fig.ratio = Median(ratio);
  fig.ratioCpu = Median(ratioCpu);
  fig.physicsShare = Median(physicsShare);
  fig.rawMs = rawTotal.wall / static_cast<double>(std::max<size_t>(1, ratio.size()));
  fig.rawCpu = rawTotal.cpu / static_cast<double>(std::max<size_t>(1, ratio.size()));
  fig.allocs = static_cast<double>(g_allocations) / std::max(1, frames);
  fig.allocFrames = static_cast<double>(allocating) / std::max(1, frames);
  fig.orbsMade = SpawnManager::inst && SpawnManager::inst->pools ? SpawnManager::inst->pools->ExperienceMade() : 0;
  fig.effectsMade = ParticleSpawnManager::inst && ParticleSpawnManager::inst->particlePool
                        ? ParticleSpawnManager::inst->particlePool->CountAll()
                        : 0;
  fig.alive = GlobalEntitiesManager::GetAllEnemiesAmount();
  fig.orbs = static_cast<int>(GlobalEntitiesManager::ExperienceCount());
  fig.rawBodies = twin.enabledBodies();

  // Where the time goes, in a pass of its own: timing every call slows the frame a little.
  probes.Unwatch();
  engine::FrameProfile::Clear();
  engine::FrameProfile::SetEnabled(true);
  for (int i = 0; i < kProfileFrames; ++i) engine::Engine::Tick(kFrame);
  engine::FrameProfile::SetEnabled(false);
  std::map<std::string, double> bySystem;
  for (const auto& part : engine::FrameProfile::Parts()) {
    if (const char* sys = SystemOf(part.name)) bySystem[sys] += part.seconds * 1000.0 / kProfileFrames;
  }
  fig.systems.assign(bySystem.begin(), bySystem.end());
  std::sort(fig.systems.begin(), fig.systems.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
  fig.top = engine::FrameProfile::Parts();
  if (fig.top.size() > 12) fig.top.resize(12);
  engine::FrameProfile::Clear();
  figures[n] = fig;
  state.counters["frame_ms"] = fig.frameMs;
  state.counters["ratio"] = fig.ratio;
  state.counters["alive"] = fig.alive;
  engine::Engine::Reset();
}

void Print() {
  if (figures.empty()) return;
  std::printf("\nRealPlay (60 Hz frames, 50 Hz fixed step; wall ms, thread CPU ms in brackets)\n");
  std::printf("%7s %6s %5s %6s %16s %16s %7s %16s %14s %14s %7s %6s %6s\n", "enemies", "alive", "orbs", "kills/s", "frame median",
              "frame p95", "phys %", "logic median", "raw step", "ratio", "allocs", "alloc%", "bodies");
  for (const auto& [n, f] : figures) {
    std::printf("%7ld %6d %5d %6.1f %7.3f [%6.3f] %7.3f [%6.3f] %6.1f%% %7.3f [%6.3f] %6.3f [%5.3f] %6.3f [%5.3f] %7.1f %5.1f%% %6d\n", n,
                f.alive, f.orbs, f.killsPerSecond, f.frameMs, f.frameCpu, f.frameP95, f.frameCpuP95, 100.0 * f.physicsShare,
                f.logicMs, f.logicCpu, f.rawMs, f.rawCpu, f.ratio, f.ratioCpu, f.allocs, 100.0 * f.allocFrames,
                f.rawBodies);
  }
  std::printf("allocs = allocations per measured frame; alloc%% = the frames that allocated at all.\n");
  for (const auto& [n, f] : figures) {
    std::printf("%ld enemies: orbs made %d, effects made %d (pools filled before play: orbs %d, effects %d)\n", n, f.orbsMade,
                f.effectsMade, SpawnManagerClasses::Pools::kExperienceWarm, ParticleSpawnManager::kWarm);
  }
  std::printf("ratio = frame / raw Box2D steps of the same frame (frames that stepped). Targets at 2000: ratio <= 1.5,\n"
              "logic <= 1 ms, 0 allocations per frame, targeting < 5 %% of the frame.\n");
  for (const auto& [n, f] : figures) {
    std::printf("\n%ld enemies, ms per frame by system (profile pass, wall):", n);
    for (const auto& [sys, ms] : f.systems) std::printf(" %s %.3f;", sys.c_str(), ms);
    std::printf("\n  largest parts:");
    for (const auto& p : f.top) std::printf(" %s %.3f;", p.name.c_str(), p.seconds * 1000.0 / kProfileFrames);
    std::printf("\n");
  }
}

}  // namespace realplay
