/*
 * Keeps a caster's orbiting bodies at the right number, size and place on a circle. Each Orbital
 * remembers its authored scale and is resized from it, while OrbitalBase holds the list, the
 * shared rotation timer and the stats copied from the spell data. Update advances the timer, and
 * PlaceOnCircle turns it into positions through GetAngle.
 */
#include "game/skills/Orbital.h"

#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "game/enemies/EnemyComponentCollector.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellStatsData.h"
#include "game/spells/orbital/Blizzard.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "platform/Services.h"

namespace {

std::string Text(engine::Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// The angle factor the orbitals have always turned by (a float's pi / 180).
constexpr float kDegToRad = 0.017453292f;
constexpr float kPaused = 0.1f;  // a time scale below it is a paused run

void CrashLine(const std::string& line) {
  if (auto& log = platform::Services::Get().crashLog) log->Log(line);
}

}  // namespace

void Orbital::Create() {
  // Must read the scale before the first resize; a later reading would take in a size factor and
  // compound it.
  const engine::Vector3 s = transform().localScale();
  baseSize = {s.x, s.y};
  created_ = true;
}

void Orbital::Start() {
  if (!created_) Create();
}

void Orbital::OnEnable() {
  Spell::OnEnable();
  if (OrbitalTalent::FrozenPlanets() && blizzard) blizzard->SetActive(true);
}

void Orbital::UpdateSize(float size) {
  try {
    // A resize may come before Start, so the base size is captured by whichever runs first.
    if (!created_) Create();
    transform().SetLocalScale({baseSize.x * size, baseSize.y * size, 0.0f});
    UpdateParticles(size);
  } catch (const std::exception&) {
    CrashLine("game Object: " + gameObject().name());
    CrashLine("transform: " + Text(transform().position()));
    CrashLine("baseSize: (" + std::to_string(baseSize.x) + ", " + std::to_string(baseSize.y) + ")");
  }
}

void OrbitalBase::Awake() {
  SpellBase::Awake();
  OrbitalTalent::AddToOrbitalList(*this);
  if (PlayerModManager* m = mm.get()) {
    // The listener tests this reference before use, so a size change reported after the caster is
    // gone does nothing.
    engine::Ref<OrbitalBase> self(this);
    m->SetModListener(
        [self](float total) {
          if (self) self->UpdateSizeMod(total);
        },
        ModManager::ModType::Size);
  }
}

void OrbitalBase::Update() { rotationTimer += TimeManager::IN_GAME_DELTA_TIME(); }

// The talent's factor also multiplies the extra count: 2 x (3 + 1) = 8.
int OrbitalBase::GetAmount() { return OrbitalTalent::GetAmount() * (amount + NeutralManager::ExtraAmount()); }

float OrbitalBase::GetAttackSpeed() {
  // A caster without a speed of its own has nothing to divide by: its factors cancel.
  if (speed == 0.0f) return SpellBase::GetAttackSpeed();
  // Scales by how far the current speed exceeds the copied base: base 2 and current 3 give 1.5
  // times the attack speed.
  return SpellBase::GetAttackSpeed() * SpellBase::GetSpeed() / speed;
}

void OrbitalBase::FollowCount(std::vector<engine::Ref<Orbital>>& list, int count, const std::function<void()>& create) {
  // One body is added or removed per call, so going from 2 to 5 takes three calls. `create` has to
  // append to the list itself, and `count` must not be negative, since back() needs an element.
  const int n = static_cast<int>(list.size());
  if (n < count) {
    create();
  } else if (n > count) {
    if (Orbital* last = list.back().get()) engine::Destroy(last->gameObject());
    list.pop_back();
  }
}

void OrbitalBase::FollowCount() {
  FollowCount(orbitals, GetAmount(), [this] { CreateOrbital(); });
}

void OrbitalBase::PlaceOnCircle(const std::vector<engine::Ref<Orbital>>& list, engine::Vector3 centre, float radius,
                                int dir) {
  const size_t n = list.size();
  for (size_t i = 0; i < n; ++i) {
    Orbital* body = list[i].get();
    // A body that is gone keeps its slot and leaves a gap, so the others do not shift.
    if (!body) continue;
    // With 4 bodies, index 1 starts at 90 degrees, converted to radians for GetAngle.
    const float start = 360.0f / static_cast<float>(n) * static_cast<float>(i) * kDegToRad;
    const float angle = GetAngle(start, dir);
    body->transform().SetPosition({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius, centre.z});
  }
}

void OrbitalBase::UpdateSize() {
  const float size = GetSize();
  for (const engine::Ref<Orbital>& body : orbitals) {
    if (body) body->UpdateSize(size);
  }
}

const SpellUpgradeData* OrbitalBase::Step(int index) const {
  // Callers must test for null: no stats or an index past the last upgrade both give it.
  if (!spellStatsData || index < 0 || index >= static_cast<int>(spellStatsData->upgradeData.size())) return nullptr;
  return &spellStatsData->upgradeData[static_cast<size_t>(index)];
}

bool OrbitalBase::CopyOrbitStats() {
  if (!spellStatsData) return false;
  damage = spellStatsData->damage;
  speed = spellStatsData->travelSpeed;
  range = spellStatsData->range;
  amount = spellStatsData->amount;
  return true;
}

engine::Routine OrbitalBase::UnpausedFrame() {
  // The frame wait after this runs whether or not the game was paused, so a loop awaiting this
  // routine yields at least once per pass.
  if (engine::Time::timeScale() < kPaused) co_await engine::WaitUntil([] { return engine::Time::timeScale() > kPaused; });
  co_await engine::NextFrame();
}

float OrbitalBase::GetAngle(float startAngle, int dir) {
  // In radians: timer 2, direction -1 and speed 1.5 turn the start angle back by 3. The bodies
  // share one timer, which keeps their spacing.
  return rotationTimer * static_cast<float>(dir) * GetSpeed() + startAngle;
}

float OrbitalBase::Damage(EnemyStats* enemy) {
  return GetDamage() * CrackedCoreMod(enemy) * OrbitalTalent::WreckingBallDamageMod(enemy);
}

float OrbitalBase::CrackedCoreMod(EnemyStats* enemy) {
  // An enemy without a status component counts as not stunned, so its damage is unchanged.
  if (!OrbitalTalent::CracedCore() || !enemy || !enemy->components || !enemy->components->status) return 1.0f;
  return enemy->components->status->IsStunned() ? 2.0f : 1.0f;
}
