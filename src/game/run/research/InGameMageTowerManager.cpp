/*
 * Keeps the run's research record in static state and turns it into effects. SetData comes first:
 * it stores the record and, with a shrine, registers modifiers and critical hooks that
 * UpdateShrineStats later grows in place. SetElement draws an element and hooks a damage factor
 * onto its hits. Without a record the updates do nothing and the queries answer with zero, false
 * or an empty list, which is also the state ResetStatics restores.
 */
#include "game/run/research/InGameMageTowerManager.h"

#include "engine/assets/Resources.h"
#include "engine/math/Color32.h"
#include "engine/random/Random.h"
#include "engine/util/EnumNames.h"
#include "game/run/effects/DamageTextSpawner.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellEventHandler.h"
#include "game/skills/SpellHitData.h"
#include "game/skills/SpellTypeData.h"

namespace {

using Kind = ModManager::ModType;
// The shrine's stats, in the order of their draws.
constexpr std::array<Kind, 8> kShrineKinds{Kind::Damage,    Kind::AttackSpeed, Kind::Size,        Kind::Armour,
                                           Kind::MoveSpeed, Kind::Range,       Kind::TravelSpeed, Kind::XpRate};
constexpr float kTextSize = 1.2f;

}  // namespace

void InGameMageTowerManager::SetData(std::shared_ptr<MageTowerInGameData> record) {
  data = std::move(record);
  // The record is stored before this test, so the other queries work even when the shrine step is
  // 0.
  if (!data || data->synergyBonus <= 0.0f) return;
  PlayerModManager* mods = PlayerStaticData::ModManager();
  for (Kind kind : kShrineKinds) {
    // Made and kept even without a player manager, because UpdateShrineStats dereferences the
    // map's entry for whichever kind it draws.
    auto mod = Mod::Make(1.0f, "Shrine " + std::string(engine::EnumName(kind)), Mod::ModType::InGame);
    allShrineMods[kind] = mod;
    if (mods) mods->SetMod(mod, kind);
  }
  // The hooks read the static sums when they are called, so later shrine steps count without
  // registering again.
  NeutralManager::OnGetCritChance.emplace_back([](const SpellHitData*) { return critMod; });
  NeutralManager::OnGetCritDamage.emplace_back([](const SpellHitData*) { return critDamageMod; });
}

void InGameMageTowerManager::UpdateShrineStats() {
  if (!data || data->synergyBonus <= 0.0f) return;
  const float step = data->synergyBonus;
  // Eight modifiers plus two give 0 to 9: 0 is crit, 1 crit damage, and 2 to 9 lead to a second
  // even draw among the eight. Each of the ten outcomes therefore has a chance of 1/10.
  const int r = engine::Random::Range(0, static_cast<int>(allShrineMods.size()) + 2);
  const std::string percent = UIExtentions::ToPercent(step + 1.0f, 0);
  std::string message;
  if (r == 0) {
    critMod += step;
    message = percent + " Crit";
  } else if (r == 1) {
    critDamageMod += step;
    message = percent + " Crit Damage";
  } else {
    // The modifiers in their order, so a seeded run draws the same stat.
    const Kind kind = kShrineKinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kShrineKinds.size())))];
    // operator[] would insert a null pointer for a kind not in the map. SetData fills in all eight
    // under the same condition as the test at the top.
    allShrineMods[kind]->ChangeAmount(step);
    message = percent + " " + std::string(ModManager::ModNames().at(kind));
  }
  shrineSteps.push_back(message);
  // The step counts and is recorded without a player; just the floating text needs a position.
  if (engine::Transform* player = PlayerStaticData::Player()) {
    DamageTextSpawner::ShowStringText(message, player->position(), engine::Color32(0, 255, 255, 255), kTextSize);
  }
}

void InGameMageTowerManager::SetElement(std::string& text, std::string& title, const SpellTypeData*& element) {
  std::vector<const SpellTypeData*> elements;
  for (const char* name : kElements) {
    // An element whose asset does not load is left out, and the draw is even among the rest.
    if (const auto* type = engine::Resources::Load<SpellTypeData>(std::string(kElementFolder) + "/" + name)) elements.push_back(type);
  }
  element = nullptr;
  // On this exit `element` is null, while `text` and `title` keep what the caller passed in.
  if (elements.empty() || !data) return;
  element = elements[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(elements.size())))];
  currentElement = element;
  const float factor = data->elementRollAmount;
  // The factor is captured by value, so the hook does not depend on the record staying in place.
  SpellEventHandler::AddOnHitData(element->type, [factor](SpellHitData& hit) { hit.MultiplyDamage(factor); });
  title = element->name();
  text = "All " + title + " damage is increased by " + UIExtentions::ToPercent(factor, 0);
}

// The steps add up: a help of 2 gives 1 for Mono and Mix and 0 for Duo.
int InGameMageTowerManager::GetSetBonusReduction(SetBonus::SetBonusType type) {
  const int help = data ? data->setBonusHelp : 0;
  switch (type) {
    case SetBonus::SetBonusType::Mono: return help >= 1 ? 1 : 0;
    case SetBonus::SetBonusType::Mix: return help >= 2 ? 1 : 0;
    case SetBonus::SetBonusType::Duo: return help >= 3 ? 1 : 0;
    case SetBonus::SetBonusType::None: return 0;
  }
  return 0;
}

// The static empty list gives the reference something to bind to without a record. Otherwise it
// points into the record, so it must not be kept past a reset.
const std::vector<int>& InGameMageTowerManager::GuaranteedSynergyLeves() {
  static const std::vector<int> none;
  return data ? data->guaranteedSynergy : none;
}

void InGameMageTowerManager::ResetStatics() {
  data.reset();
  allShrineMods.clear();
  critMod = critDamageMod = 0.0f;
  currentElement = nullptr;
  shrineSteps.clear();
}

EMBER_RUN_RESET(InGameMageTowerManager::ResetStatics)
