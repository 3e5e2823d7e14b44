/*
 * Fills the engine's component registry with a factory for each boss attack class, keyed by the
 * class name.
 */
#include "game/enemies/bosses/BossBehaviours.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/Component.h"
#include "game/enemies/bosses/small/AoEBossAttack.h"
#include "game/enemies/bosses/small/ArcherBossAttack.h"
#include "game/enemies/bosses/small/ChargeBoss.h"
#include "game/enemies/bosses/small/FrontalBoss.h"
#include "game/enemies/bosses/zone/BodelBoss.h"
#include "game/enemies/bosses/zone/CanonBoss.h"
#include "game/enemies/bosses/zone/GiantBoss.h"
#include "game/enemies/bosses/zone/SamuraiBoss.h"
#include "game/enemies/bosses/zone/TpSpawnBoss.h"

namespace BossBehaviours {

namespace {

template <typename T>
void Add(const char* name) {
  // The lambda captures nothing, since T is fixed at compile time; each call makes a new
  // component.
  engine::ComponentRegistry::Register(name, [] { return engine::Component::Make<T>(); });
}

}  // namespace

void Register() {
  // A local static is initialised once, so the first call registers the classes and later calls
  // skip the whole list.
  static const bool once = [] {
    Add<AoEBossAttack>("AoEBossAttack");
    Add<ArcherBossAttack>("ArcherBossAttack");
    Add<ChargeBoss>("ChargeBoss");
    Add<FrontalBoss>("FrontalBoss");
    Add<SamuraiBoss>("SamuraiBoss");
    Add<BodelBoss>("BodelBoss");
    Add<CanonBoss>("CanonBoss");
    Add<GiantBoss>("GiantBoss");
    Add<TpSpawnBoss>("TpSpawnBoss");
    return true;
  }();
  (void)once;
}

}  // namespace BossBehaviours
