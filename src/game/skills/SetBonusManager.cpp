/*
 * Gathers points per spell type during a run and turns them into set bonuses. AddSkillValues is
 * the way in: it adds a pick's points and then has CheckComplete look for a bonus whose conditions
 * hold, which GainSetBonus announces and switches on. The static methods work on the published
 * instance and fall back to empty results without one. Update separately drives the timed frost
 * and orbital effects.
 */
#include "game/skills/SetBonusManager.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/Resources.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/popups/SetBonusScreen.h"
#include "game/run/pause/SetBonusInfoScreen.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/skills/BaseSkill.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/setbonus/SetBonusBase.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/setbonus/SetBonusFamilies.h"

namespace {

// Values and ActiveSetBonuses return references, so the empty results need objects that outlive
// the call.
const std::map<SpellType, int> kNoValues;
const std::vector<const SetBonus*> kNoBonuses;

// Lower-cases the name the same way as the check in SetBonus::OnLoaded, so a name accepted there
// finds its behaviour here.
std::string Key(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

}  // namespace

void SetBonusManager::Awake() {
  Published::Awake();
  allSetBonuses = engine::Resources::LoadAll<SetBonus>(SetBonus::kFolder);
  SetBonusInfoScreen::Initialize(allSetBonuses);
}

int SetBonusManager::AllowedSetBonuses() {
  return InGameMageTowerManager::MultipleSetBonuses() ? kMultipleLimit : kSingleLimit;
}

void SetBonusManager::AddSkillValues(const BaseSkill& skill) {
  SetBonusManager* self = inst.get();
  if (!self) return;
  // Tested before any points are added, which is what freezes the table once the limit is reached.
  if (static_cast<int>(self->activeSetBonuses.size()) >= AllowedSetBonuses()) return;
  int points = 0;
  if (const auto* spell = dynamic_cast<const SpellSkill*>(&skill)) {
    // The level must already be raised when this is called: 1 means the spell was just acquired.
    // One pick and 18 upgrades give 3 + 18 = 21 points to each of its types.
    points = spell->level == 1 ? kFirstPickPoints : kUpgradePoints;
  }
  if (const SkillData* data = skill.skillData.get()) {
    for (SpellType type : data->Types()) self->values[type] += points;
  }
  // Skills that are not spells add 0 points but still get here, so they can release a bonus that
  // was completed earlier and is waiting.
  self->CheckComplete();
}

int SetBonusManager::GetSetAmount(SpellType type) {
  const SetBonusManager* self = inst.get();
  if (!self) return 0;
  auto it = self->values.find(type);
  return it == self->values.end() ? 0 : it->second;
}

const std::map<SpellType, int>& SetBonusManager::Values() { return inst ? inst->values : kNoValues; }

const std::vector<const SetBonus*>& SetBonusManager::ActiveSetBonuses() {
  return inst ? inst->activeSetBonuses : kNoBonuses;
}

void SetBonusManager::CheckComplete() {
  // Load order decides between several bonuses completed at the same time.
  for (const SetBonus* bonus : allSetBonuses) {
    if (!bonus || std::find(activeSetBonuses.begin(), activeSetBonuses.end(), bonus) != activeSetBonuses.end()) continue;
    if (!CheckAmount(*bonus)) continue;
    // One per check: another completed bonus waits for the next pick.
    GainSetBonus(*bonus);
    SetBonusScreen::ShowCard(*bonus);
    // Added last, so code called during the grant does not yet find this bonus in
    // ActiveSetBonuses.
    activeSetBonuses.push_back(bonus);
    return;
  }
}

bool SetBonusManager::CheckAmount(const SetBonus& setBonus) const {
  // An empty requirement means none is asked for, whereas one that is set but resolves to nothing
  // blocks the bonus.
  if (!setBonus.skillRequirement.empty()) {
    const SpellSkill* required = setBonus.skillRequirement.get();
    const auto& owned = UpgradeManager::GetAllAquiredSpells();
    if (!required || std::find(owned.begin(), owned.end(), required) == owned.end()) return false;
  }
  // Every type must reach the full amount by itself; sums do not count. With a need of 21, 30 and
  // 20 points fail. Points are compared, not spent, so they keep counting towards other bonuses.
  const int need = setBonus.GetAmount();
  for (const auto& typeRef : setBonus.spellTypes) {
    const SpellTypeData* type = typeRef.get();
    if (!type) return false;
    auto it = values.find(type->type);
    if (it == values.end() || it->second < need) return false;
  }
  return true;
}

void SetBonusManager::GainSetBonus(const SetBonus& setBonus) {
  QuestChecker::CheckQuest(QuestStatic::QuestType::GetSetBonus);
  if (const ArchiveScriptableObjectData* a = setBonus.archiveData.get()) InGameArchiveManager::AddArchiveData(*a, 0);
  FirebaseEventLogger::GainedSetBonus(setBonus.name());
  // A name outside the key table still counts as gained; it only switches nothing on.
  if (std::unique_ptr<SetBonusBase> behaviour = SetBonusBase::Create(Key(setBonus.name()))) behaviour->OnPick();
}

void SetBonusManager::Update() {
  const float dt = TimeManager::IN_GAME_DELTA_TIME();
  SetBonusFrost::Update(dt);
  SetBonusOrbital::Update(dt);
}
