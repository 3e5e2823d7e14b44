/*
 * Carries a boss from its arrival to its death and keeps its two health bars, the small one above
 * it and the boss display, in step. OnSetActive must run first: it fixes the health factor, fills
 * the health, measures the small bar, holds the run clock and raises the border. The damage
 * overrides refuse hits while immune and pass the rest to EnemyStats. Die then undoes the arrival
 * for a small boss, or ends the run for the final one.
 */
#include "game/enemies/bosses/BossStats.h"

#include "engine/core/GameObject.h"
#include "game/base/QuestStatic.h"
#include "game/enemies/EnemyGlobalStatManager.h"
#include "game/enemies/bosses/BossBorde.h"
#include "game/enemies/bosses/BossHealthbar.h"
#include "game/run/bosses/BossSpawner.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/effects/ParticleSpawnManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/popups/IncommingCanvas.h"
#include "game/run/camera/InterestArrow.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/startup/InGameLevelData.h"
#include "game/shell/analytics/FirebaseEventLogger.h"

namespace {

// Hard-mode health by place in the run.
float HardModeFactor(int index) {
  if (index <= 1) return 1.2f;
  return index == 2 ? 1.5f : 1.8f;
}

constexpr int kSingleArenaLevel = 4;

}  // namespace

void BossStats::OnSetActive(int index, bool colosseum) {
  InterestArrow::AddToList(transform(), true);
  bossIndex = index;
  // The place and the hard-mode factor must be set before SetMaxHealthMod, which multiplies them,
  // and the health is filled from the result.
  if (InGameLevelData::IsHardMode()) hardModeMaxHealthMod = HardModeFactor(index);
  dead = false;
  SetFlash(false);
  SetMaxHealthMod();
  health = GetMaxHealth();
  if (engine::SpriteRenderer* bar = healthBar.get()) {
    // Measured while the bar still has its full width; UpdateHealth scales from this value.
    healthBarX = bar->size().x;
    healthBarParent = bar->transform().parent();
  }
  TimeManager::ActiveBossSpawnPeriod(true);
  const BossStatsData* boss = BossData();
  // The arena never gets a border, and the single-arena level only for a kind that asks for it.
  if (!colosseum && borderTemplate && (BossSpawner::LevelIndex != kSingleArenaLevel || boss->alwaysHasBorder)) {
    engine::GameObject& border = engine::Instantiate(*borderTemplate, transform().position());
    if (BossBorde* b = border.GetComponent<BossBorde>()) {
      b->minSize = boss->borderMinSize;
      b->speed = boss->borderSpeed;
      b->sizeMod = boss->borderSizeMod;
      bossBorder = b;
    }
  }
  IncommingCanvas::IncommingBoss();
  BossHealthbar::Activate(health, GetMaxHealth(), nameData.GetName());
  FirebaseEventLogger::OnBossSpawn(gameObject().name());
}

float BossStats::MaxHealthMods() const {
  // Health grows with the place: in hard mode the boss at index 2 gets 1.5 x 3 = 4.5 times the
  // global modifier.
  return EnemyGlobalStatManager::GetMod(EnemyGlobalStatManager::StatType::Health) * hardModeMaxHealthMod *
         static_cast<float>(bossIndex + 1);
}

void BossStats::SetMaxHealthMod() { maxHealthMod = MaxHealthMods(); }

// --- damage -------------------------------------------------------------------------------

bool BossStats::TakeDamage(SpellHitData& hit) { return !immune && EnemyStats::TakeDamage(hit); }

bool BossStats::TakePercentageDamage(float percentage, const SkillData* skill) {
  return !immune && EnemyStats::TakePercentageDamage(percentage * kPercentageShare, skill);
}

bool BossStats::InstantDeath(const SkillData* skill, std::string_view, engine::Color) {
  // Goes through the override above, so immunity and the quarter apply here too.
  return TakePercentageDamage(kInstantDeathShare, skill);
}

void BossStats::SetOutisde(bool, bool& isBoss) {
  isBoss = true;
  outside = false;
}

void BossStats::UpdateHealth() {
  BossHealthbar::UpdateHealthBar(health, GetMaxHealth());
  if (engine::SpriteRenderer* bar = healthBar.get()) {
    bar->SetSize({health / GetMaxHealth() * healthBarX, bar->size().y});
  }
}

// --- frame and end ------------------------------------------------------------------------

void BossStats::Update() {
  WhiteTimer();
  components->Update();
  engine::Transform* parent = healthBarParent.get();
  // A boss mirrored by a negative scale would mirror its bar as well and drain it from the other
  // side; negating the local x turns it back.
  if (parent && parent->lossyScale().x < 0.0f) {
    const engine::Vector3 s = parent->localScale();
    parent->SetLocalScale({-s.x, s.y, 0.0f});
  }
}

void BossStats::Die() {
  // Hits of one frame may all find the health gone; the roll and the pickup come once.
  if (dead) return;
  // Set before the event is raised, so a listener that leads back into Die returns at once.
  dead = true;
  QuestChecker::CheckQuest(QuestStatic::QuestType::KillBoss);
  OnKilled.Invoke();
  const engine::Vector3 at = transform().position();
  // The final boss ends the run here: the run clock stays held, the run timer stays hidden, and
  // there is no reward roll or pickup.
  if (bossIndex == kFinalBoss) {
    BossHealthbar::Deactivate(true);
    ParticleSpawnManager::ShowDeathParticle(at, Particle::DeathType::Boss);
    engine::Destroy(gameObject());
    EndscreenManager::OnGameEnd(true);
    return;
  }
  components->status->OnDeath();
  TimeManager::ActiveBossSpawnPeriod(false);
  if (BossBorde* border = bossBorder.get()) engine::Destroy(border->gameObject());
  BossHealthbar::Deactivate(false);
  BossDropScreen::Show();
  if (wallChicken) engine::Instantiate(*wallChicken, at);
  FirebaseEventLogger::OnBossDead(gameObject().name(), PlayerStaticData::Level());
  engine::Destroy(gameObject());
}
