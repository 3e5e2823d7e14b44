/*
 * Runs a summoned unit that wanders around the player and shoots bolts at the closest enemy, and
 * the bolts themselves. Update counts down the unit's life and its attack interval, while
 * FixedUpdate walks it from one random target to the next. Cast runs as a routine and holds
 * `inAttack` so that the unit stands still while it shoots; Ring runs beside it without that flag.
 * Once `dead_` is set, both update methods do nothing.
 */
#include "game/spells/summon/Bishop.h"

#include <cmath>

#include "engine/core/ClassRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/enemies/EnemyStats.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/helpers/ExtentionMethods.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/layers/RunLayers.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/skills/SpellHitData.h"
#include "game/spells/summon/SummonUnits.h"

EMBER_REGISTER_COMPONENT(Bishop, "Bishop")
EMBER_REGISTER_COMPONENT(BishopProjectile, "BishopProjectile")

void Bishop::Awake() {
  // References that are already set are kept; only empty ones are looked up, the animator on the
  // first child.
  if (!rb) rb = GetComponent<engine::Rigidbody2D>();
  if (!ar && transform().childCount() > 0) ar = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

void Bishop::Init(float dmg, float interval, float scale, float boltSpeed, float life, int bolts, DeathCallback dead,
                  bool isFinal, std::function<void()> sound, std::function<void()> ringSound, engine::Color color) {
  damage = dmg;
  attackSpeed = interval;
  speed = boltSpeed;
  duration = life;
  projectiles = bolts;
  onDead = std::move(dead);
  attackSound = std::move(sound);
  finalSound = std::move(ringSound);
  if (sr) sr->SetColor(color);
  // Read before the scale is changed below, so Init should run once per unit: a second call would
  // take the scaled size as the base.
  startscale = engine::Vector2(transform().localScale());
  size = scale;
  transform().SetLocalScale({startscale.x * size, startscale.y * size, 0.0f});
  if (isFinal) SetFinal();
  PickTarget();
  RefreshBar();
}

void Bishop::SetFinal() {
  final = true;
  if (ar && !finalAnimation.empty()) ar->SetController(finalAnimation);
}

void Bishop::PickTarget() {
  const engine::Transform* hero = PlayerStaticData::Player();
  // The target lies a short random distance from the player, or from the unit itself when there is
  // no player.
  const engine::Vector2 from = hero ? engine::Vector2(hero->position()) : engine::Vector2(transform().position());
  target = from + NewMath::RandomDirectionNormalized(1.0f) * static_cast<float>(engine::Random::Range(1, 5));
}

// Facing keeps the size it was placed with: only the sign of its width turns.
void Bishop::Face(float dx) {
  // Without sideways movement the unit keeps its last facing.
  if (dx == 0.0f) return;
  const float w = std::fabs(startscale.x * size);
  transform().SetLocalScale({dx < 0.0f ? -w : w, startscale.y * size, 0.0f});
}

// A life of 10 with 4 seconds used shows 0.6. A duration of 0 shows an empty bar and avoids the
// division by zero.
void Bishop::RefreshBar() { UnitBar::Show(durationBar.get(), duration > 0.0f ? (duration - timer) / duration : 0.0f); }

void Bishop::Update() {
  if (dead_) return;
  UnitBar::KeepReadable(healthBarParent.get());
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  timer += dt;
  if (duration > timer) {
    RefreshBar();
  } else {
    Die();
    // Die can leave the unit alive; it then goes on and may attack in this same frame.
    if (dead_) return;
  }
  attackTimer -= dt;
  if (attackTimer > 0.0f) return;
  attackTimer = GetAttackSpeed(attackSpeed);
  // The counter goes down only in the final form, once per attack. The ring comes on top of the
  // normal cast, not in place of it.
  if (final && --finalCounter <= 0) {
    finalCounter = kRingEvery;
    StartCoroutine(Ring());
  }
  StartCoroutine(Cast());
}

void Bishop::FixedUpdate() {
  // Cast has already set the velocity to zero; returning here keeps it there until the cast ends.
  if (inAttack || dead_) return;
  if (ar) ar->Play("Run");
  const engine::Vector2 apart = target - engine::Vector2(transform().position());
  const float length = apart.magnitude();
  // On top of the target the direction is zero, which avoids dividing by a length near 0.
  const engine::Vector2 dir = length > UnitMotion::kMinMove ? apart * (1.0f / length) : engine::Vector2{};
  // Physics moves the body by its velocity, so the in-game time scale has to be multiplied in here
  // for slowed or stopped game time to affect the walk.
  if (rb) rb->SetVelocity(dir * (moveSpeed * TimeManager::IN_GAME_TIME_SCALE()));
  Face(dir.x);
  if (length < kNear) PickTarget();
}

engine::Routine Bishop::Cast() {
  engine::Ref<Bishop> self(this);
  inAttack = true;
  if (rb) rb->SetVelocity({0.0f, 0.0f});
  // Ties the animation and both waits to the attack interval: half the interval doubles `s` and
  // halves each wait.
  const float s = kCastPace / GetAttackSpeed(attackSpeed);
  OnAtttack();
  if (ar) ar->SetSpeed(s);
  engine::Ref<engine::GameObject> enemy;
  if (!GlobalEntitiesManager::GetClosestEnemy(enemy, transform().position()) || !enemy) {
    // With nobody to shoot at, the animation speed and the flag are put back, or the unit would
    // stay rooted. The attack interval has already restarted.
    if (ar) ar->SetSpeed(1.0f);
    inAttack = false;
    co_return;
  }
  if (attackSound) attackSound();
  const engine::Vector3 at = transform().position();
  const engine::Vector3 to = enemy->transform().position();
  // Bolts fly along their up axis: this turns it onto the enemy.
  const float aim = std::atan2(at.y - to.y, at.x - to.x) * engine::Mathf::Rad2Deg + 90.0f;
  Face(to.x - at.x);
  if (ar) ar->Play("Shoot", -1, 0.0f);
  co_await TimeManager::WaitForInGameSeconds(kCastStep / s);
  // The unit can die during either wait, so the reference is checked before any member is used.
  // The aim was fixed before the wait and doesn't follow the enemy.
  if (!self) co_return;
  const int n = projectiles;
  for (int i = 0; i < n; ++i) Throw(FanAngle(i, n, aim));
  co_await TimeManager::WaitForInGameSeconds(kCastStep / s);
  if (!self) co_return;
  if (ar) ar->SetSpeed(1.0f);
  inAttack = false;
}

engine::Routine Bishop::Ring() {
  engine::Ref<Bishop> self(this);
  if (finalSound) finalSound();
  const int m = projectiles + kRingExtra;
  for (int i = 0; i < m; ++i) {
    // Spreads the bolts evenly over the full circle, one after another: 8 bolts lie 45 degrees
    // apart. Each starts from where the unit stands at that moment.
    Throw(static_cast<float>(i) * 360.0f / static_cast<float>(m));
    co_await TimeManager::WaitForInGameSeconds(kRingStep);
    if (!self) co_return;
  }
}

void Bishop::Throw(float angle) {
  if (!projectilePrefab.valid()) return;
  engine::GameObject& go = engine::Instantiate(projectilePrefab, transform().position(), angle);
  auto* bolt = go.GetComponent<BishopProjectile>();
  if (!bolt) {
    // An instance without the bolt component would never move or expire, so it is removed at once.
    engine::Destroy(go);
    return;
  }
  bolt->Init(damage * damageMod, speed, this, final);
}

void Bishop::Die() {
  // A false result means that the unit lives on; its bar is redrawn in case its time has changed.
  if (!OnSummonDeath(timer, duration, damage * damageMod)) {
    RefreshBar();
    return;
  }
  // Set before the callback and the destruction, so that no further update acts on a dying unit.
  dead_ = true;
  if (onDead) onDead(*this);
  engine::Destroy(gameObject());
}

void BishopProjectile::Init(float dmg, float boltSpeed, Bishop* owner, bool isFinal) {
  damage = dmg;
  speed = boltSpeed;
  bishop = owner;
  // The bolt's own skill data wins; the owner's only fills a gap.
  if (!skillData && owner) skillData = owner->skillData;
  StartCoroutine(Life());
  if (isFinal && finalSprite) {
    finalSprite->gameObject().SetActive(true);
    if (ps) ps->looks.sprite = finalSprite->spriteName();
    // Multiplies the scale the prefab came with, so the growth is relative to the bolt's normal
    // size.
    transform().SetLocalScale(transform().localScale() * kFinalGrowth);
  }
  // Gives the trail particles the angle of the bolt's image.
  if (ps && child) ps->main.startRotation = engine::FloatRange{child->rotation()};
}

engine::Routine BishopProjectile::Life() {
  co_await TimeManager::WaitForInGameSeconds(kLife);
  Destroy();
}

void BishopProjectile::Update() {
  if (gone_) return;
  const engine::Vector2 step = transform().up() * (speed * TimeManager::IN_GAME_DELTA_TIME());
  transform().Translate({step.x, step.y, 0.0f});
}

void BishopProjectile::OnTriggerEnter2D(engine::Collider2D* other) {
  // Bodies other than enemies are ignored, and so is any contact after the bolt is gone.
  if (gone_ || !other || !other->gameObject().CompareTag(RunLayers::EnemyTag)) return;
  engine::GameObject& enemy = other->gameObject();
  ExtentionMethods::ApplyBlessing(enemy.GetComponent<EnemyStats>());
  SpellHitData hit(damage, enemy, skillData, true, true);
  DealDamage(&hit);
}

void BishopProjectile::Destroy() {
  // The end of its lifetime and another removal can both arrive here; only the first destroys the
  // object.
  if (gone_) return;
  gone_ = true;
  engine::Destroy(gameObject());
}
