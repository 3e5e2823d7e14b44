/*
 * Combines the modifiers registered for each stat kind into one cached total. SetMod and RemoveMod
 * keep the manager's set and the modifier's own registration in step, then recount; a modifier
 * whose amount changes calls UpdateModAmounts itself. GetMod only reads the cache.
 */
#include "game/run/mods/ModManager.h"

#include <algorithm>

#include "game/run/mods/Mod.h"

const std::map<ModManager::ModType, std::string_view>& ModManager::ModNames() {
  static const std::map<ModType, std::string_view> names{
      {ModType::Damage, "Damage"},           {ModType::MoveSpeed, "Move Speed"}, {ModType::TravelSpeed, "Spell Speed"},
      {ModType::Size, "Size"},               {ModType::Range, "Range"},          {ModType::AttackSpeed, "Attack Speed"},
      {ModType::Armour, "Armour"},           {ModType::XpRate, "Exp Rate"},      {ModType::XpRange, "Exp Range"}};
  return names;
}

void ModManager::SetMod(const std::shared_ptr<Mod>& mod, ModType kind) {
  if (!mod) return;
  auto& set = allMods_[Index(kind)];
  // A modifier counts once per kind, however often it is set.
  if (std::find(set.begin(), set.end(), mod) == set.end()) set.push_back(mod);
  mod->SetListener(*this, kind);
  UpdateModAmounts(kind);
}

void ModManager::RemoveMod(const std::shared_ptr<Mod>& mod, ModType kind) {
  if (!mod) return;
  std::erase(allMods_[Index(kind)], mod);
  mod->RemoveListener(*this, kind);
  UpdateModAmounts(kind);
}

void ModManager::UpdateModAmounts(ModType kind) {
  float inGame = 1.0f, heroTalent = 1.0f, multiply = 1.0f;
  for (const auto& mod : allMods_[Index(kind)]) {
    switch (mod->type()) {
      case Mod::ModType::InGame: inGame += mod->amount() - 1.0f; break;
      case Mod::ModType::HeroTalent: heroTalent += mod->amount() - 1.0f; break;
      case Mod::ModType::AlwaysMultiply: multiply *= mod->amount(); break;
    }
  }
  // Bonuses add up within a group and the groups multiply: InGame 1.2 and 1.3 give 1.5, and with a
  // HeroTalent of 1.1 and an AlwaysMultiply of 0.5 the total is 0.825.
  const float total = inGame * heroTalent * multiply;
  // Stored before the listeners run, so GetMod already returns the new total inside them.
  modAmounts_[Index(kind)] = total;
  // A listener may add another listener; it hears the next recount.
  std::vector<Listener> listeners = actions_[Index(kind)];
  for (const Listener& l : listeners) l(total);
}

float ModManager::GetMod(ModType kind) const { return modAmounts_[Index(kind)]; }

void ModManager::SetModListener(Listener listener, ModType kind) { actions_[Index(kind)].push_back(std::move(listener)); }

void ModManager::OnDisable() {
  // Releases the shared pointers without a recount, so the cached totals stay as they were.
  for (auto& set : allMods_) set.clear();
}
