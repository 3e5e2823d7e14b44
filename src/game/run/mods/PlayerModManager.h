#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "game/run/mods/ModManager.h"

// The player's stat kinds. It also takes the hero-talent modifiers that a hero's talent
// table asks for at run start (HeroTalentCalls::PlayerMods) and keeps them for the run.
class PlayerModManager final : public ModManager {
 public:
  void Awake() override;
  void OnDestroy() override;

  // A hero-talent modifier of `amount` on the kind of that name ("AttackSpeed"); an unknown
  // name is logged as an error and changes nothing.
  void AddHeroTalentMod(std::string_view kindName, float amount, std::string_view modName);

 private:
  std::vector<std::shared_ptr<Mod>> heroTalentMods_;
};
