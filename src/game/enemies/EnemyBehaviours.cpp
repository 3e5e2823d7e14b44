/*
 * Fills the component registry with a factory for each enemy and boss behaviour, keyed by name, so
 * that a kind's template can ask for a component by text. Register makes one Add call per class,
 * and Add ties the name to a function that makes that class. Registration has to happen before the
 * first lookup of one of these names. A new behaviour needs both its header above and its own Add
 * line.
 */
#include "game/enemies/EnemyBehaviours.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "game/enemies/attacks/ArcherAttack.h"
#include "game/enemies/attacks/BasicEnemyAttack.h"
#include "game/enemies/attacks/DangerIndicator.h"
#include "game/enemies/attacks/DesertShooterAttack.h"
#include "game/enemies/attacks/DropGooOnDeath.h"
#include "game/enemies/attacks/EnemyInRangeChecker.h"
#include "game/enemies/bosses/arena/ColosseumMeteorBoss.h"
#include "game/enemies/bosses/arena/ColosseumMimiBoss.h"
#include "game/enemies/bosses/arena/ColosseumSamuraiBoss.h"
#include "game/enemies/bosses/small/AoEBossAttack.h"
#include "game/enemies/bosses/small/ArcherBossAttack.h"
#include "game/enemies/bosses/small/ChargeBoss.h"
#include "game/enemies/bosses/small/FrontalBoss.h"
#include "game/enemies/bosses/small/MimiJrBoss.h"
#include "game/enemies/bosses/small/MiniMeteorBoss.h"
#include "game/enemies/bosses/small/MiniTornadoBoss.h"
#include "game/enemies/bosses/small/SwirlBoss.h"
#include "game/enemies/bosses/zone/BodelBoss.h"
#include "game/enemies/bosses/zone/CanonBoss.h"
#include "game/enemies/bosses/zone/GiantBoss.h"
#include "game/enemies/bosses/zone/GuardianBoss.h"
#include "game/enemies/bosses/zone/MeteorBoss.h"
#include "game/enemies/bosses/zone/MimiBoss.h"
#include "game/enemies/bosses/zone/SamuraiBoss.h"
#include "game/enemies/bosses/zone/TornadoBoss.h"
#include "game/enemies/bosses/zone/TpSpawnBoss.h"
#include "game/enemies/movement/BasicEnemyMovement.h"
#include "game/enemies/movement/EnemyHomingMovement.h"
#include "game/enemies/movement/EnemyHorizontalMovement.h"
#include "game/enemies/special/FallSpecialSamurai.h"

namespace EnemyBehaviours {

namespace {

// The class is fixed at compile time and the lambda captures nothing, so what is stored is just a
// way to make a T; no component exists until the factory is called.
template <typename T>
void Add(const char* name) {
  engine::ComponentRegistry::Register(name, [] { return engine::Component::Make<T>(); });
}

}  // namespace

void Register() {
  // The initialiser of a function-local static runs on the first call only, so later calls skip
  // the whole list. The returned true merely gives the static a value.
  static const bool once = [] {
    // The class and its string are separate arguments that the compiler does not compare. Renaming
    // a class leaves its string alone, and changing a string breaks the templates that still use
    // the old one.
    Add<BasicEnemyMovement>("BasicEnemyMovement");
    Add<BasicEnemyMovementNoScaleChange>("BasicEnemyMovementNoScaleChange");
    Add<EnemyHomingMovement>("EnemyHomingMovement");
    Add<EnemyHorizontalMovement>("EnemyHorizontalMovement");
    Add<BasicEnemyAttack>("BasicEnemyAttack");
    Add<EnemyCollider>("EnemyCollider");
    Add<ArcherAttack>("ArcherAttack");
    Add<DesertShooterAttack>("DesertShooterAttack");
    Add<DropGooOnDeath>("DropGooOnDeath");
    Add<EnemyInRangeChecker>("EnemyInRangeChecker");
    Add<DangerIndicator>("DangerIndicator");
    Add<FallSpecialSamurai>("FallSpecialSamurai");
    Add<AoEBossAttack>("AoEBossAttack");
    Add<ArcherBossAttack>("ArcherBossAttack");
    Add<ChargeBoss>("ChargeBoss");
    Add<FrontalBoss>("FrontalBoss");
    Add<SamuraiBoss>("SamuraiBoss");
    Add<BodelBoss>("BodelBoss");
    Add<CanonBoss>("CanonBoss");
    Add<GiantBoss>("GiantBoss");
    Add<TpSpawnBoss>("TpSpawnBoss");
    Add<MimiJrBoss>("MimiJrBoss");
    Add<MiniMeteorBoss>("MiniMeteorBoss");
    Add<MiniTornadoBoss>("MiniTornadoBoss");
    Add<SwirlBoss>("SwirlBoss");
    // Registered under its own name beside SwirlBoss, though the include list has no header named
    // after it.
    Add<SwirlMinion>("SwirlMinion");
    Add<MeteorBoss>("MeteorBoss");
    Add<MimiBoss>("MimiBoss");
    Add<TornadoBoss>("TornadoBoss");
    Add<GuardianBoss>("GuardianBoss");
    Add<ColosseumSamuraiBoss>("ColosseumSamuraiBoss");
    Add<ColosseumMeteorBoss>("ColosseumMeteorBoss");
    Add<ColosseumMimiBoss>("ColosseumMimiBoss");
    return true;
  }();
  (void)once;
}

}  // namespace EnemyBehaviours
