#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/mods/ModManager.h"

// A named modifier of one or more stat kinds. Whoever creates it owns it (as a shared
// pointer) and changes its amount as the run goes on; every manager it is registered on
// recounts the registered kinds on each change. An amount of 1 has no effect.
class Mod {
 public:
  enum class ModType { InGame = 0, HeroTalent = 1, AlwaysMultiply = 2 };

  Mod(float amount, std::string name, ModType type);
  static std::shared_ptr<Mod> Make(float amount, std::string name, ModType type) {
    return std::make_shared<Mod>(amount, std::move(name), type);
  }

  std::string name;
  float amount() const { return amount_; }
  ModType type() const { return type_; }

  // Both notify every registration afterwards.
  void SetAmount(float amount);
  void ChangeAmount(float change);

  // Registration bookkeeping, driven by ModManager::SetMod and RemoveMod. A registration is
  // one (manager, kind) pair, held once.
  void SetListener(ModManager& manager, ModManager::ModType kind);
  void RemoveListener(ModManager& manager, ModManager::ModType kind);
  // Recounts every registered kind on its manager; managers that are gone are skipped.
  void OnChange();

  // The kinds it is registered on, each once, in registration order.
  std::vector<ModManager::ModType> types() const;

 private:
  struct Registration {
    engine::Ref<ModManager> manager;
    ModManager::ModType kind;
  };

  float amount_;
  ModType type_;
  std::vector<Registration> onChange_;
};
