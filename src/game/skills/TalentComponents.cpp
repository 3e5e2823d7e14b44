/*
 * Puts the eleven talent components on one object, from which TalentFacade::Collect later builds
 * its table by type.
 */
#include "game/skills/TalentComponents.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/GameObject.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/arcane/ArcaneTalent.h"
#include "game/skills/talents/FireTalent.h"
#include "game/skills/talents/FrostTalent.h"
#include "game/skills/talents/HolyTalent.h"
#include "game/skills/talents/StormTalent.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/spells/orbital/OrbitalTalent.h"
#include "game/spells/physical/PhysicalTalent.h"
#include "game/spells/radial/RadialTalent.h"
#include "game/spells/summon/SummonTalent.h"
#include "game/spells/rebound/ReboundTalent.h"

// Each class may be added once: a second component of the same type makes Collect throw. The order
// matches SpellType 0 to 10, but Collect files by type and does not depend on it. Neutral gets no
// component here.
void AddTalentComponents(engine::GameObject& go) {
  go.AddComponent<FireTalent>();
  go.AddComponent<ArcaneTalent>();
  go.AddComponent<HolyTalent>();
  go.AddComponent<FrostTalent>();
  go.AddComponent<PhysicalTalent>();
  go.AddComponent<StormTalent>();
  go.AddComponent<MissileTalent>();
  go.AddComponent<OrbitalTalent>();
  go.AddComponent<SummonTalent>();
  go.AddComponent<RadialTalent>();
  go.AddComponent<ReboundTalent>();
}
