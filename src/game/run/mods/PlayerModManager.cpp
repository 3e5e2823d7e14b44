/*
 * Connects hero-talent calls to the player's stat kinds. Awake installs a handler that turns a
 * kind name, an amount and a modifier name into a registered HeroTalent modifier, and OnDestroy
 * clears it again.
 */
#include "game/run/mods/PlayerModManager.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/log/Debug.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/mods/Mod.h"

void PlayerModManager::Awake() {
  engine::Ref<PlayerModManager> self(this);
  HeroTalentCalls::PlayerMods.SetHeroTalentMod.Set([self](std::string_view kind, float amount, std::string_view name) {
    if (self) self->AddHeroTalentMod(kind, amount, name);
  });
}

void PlayerModManager::OnDestroy() { HeroTalentCalls::PlayerMods.SetHeroTalentMod.Clear(); }

void PlayerModManager::AddHeroTalentMod(std::string_view kindName, float amount, std::string_view modName) {
  auto kind = engine::EnumFromName<ModManager::ModType>(kindName);
  if (!kind) {
    engine::Debug::LogError("hero talent '" + std::string(modName) + "' names no stat kind '" + std::string(kindName) + "'");
    return;
  }
  auto mod = Mod::Make(amount, std::string(modName), Mod::ModType::HeroTalent);
  // Held here besides the kind's own list, so this reference survives when OnDisable drops the
  // registered modifiers.
  heroTalentMods_.push_back(mod);
  SetMod(mod, *kind);
}
