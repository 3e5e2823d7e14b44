#pragma once
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/util/EnumNames.h"

class Mod;

// The changeable stats of one actor (the player, an enemy). Each stat kind combines the
// modifiers registered on it into one total, kept until the next recount, and tells the
// kind's listeners the new total. Modifiers are shared: the manager keeps each registered
// one alive while it holds it.
class ModManager : public engine::Component {
 public:
  enum class ModType {
    Damage = 0,
    MoveSpeed = 1,
    TravelSpeed = 2,
    Size = 3,
    Range = 4,
    AttackSpeed = 5,
    Armour = 6,
    DamageTaken = 7,
    XpRate = 8,
    XpRange = 9,
    CritDamageTaken = 10
  };
  static constexpr int kKinds = 11;
  using Listener = std::function<void(float total)>;

  // Display texts of the kinds the interface names; DamageTaken and CritDamageTaken have none.
  static const std::map<ModType, std::string_view>& ModNames();

  // Adds the modifier to the kind (once), registers this manager for its changes, recounts.
  virtual void SetMod(const std::shared_ptr<Mod>& mod, ModType kind);
  // Takes the modifier off the kind and stops hearing its changes there, then recounts.
  virtual void RemoveMod(const std::shared_ptr<Mod>& mod, ModType kind);
  // Recounts the kind: (1 + sum of InGame - 1) x (1 + sum of HeroTalent - 1) x product of
  // AlwaysMultiply; stores it and calls the kind's listeners, in the order they were added.
  virtual void UpdateModAmounts(ModType kind);
  // The kind's stored total (1 until the first recount).
  virtual float GetMod(ModType kind) const;

  // The listener hears the next recount of the kind, not the current total.
  void SetModListener(Listener listener, ModType kind);

  // The modifiers registered on a kind, in registration order.
  const std::vector<std::shared_ptr<Mod>>& Mods(ModType kind) const { return allMods_[Index(kind)]; }

  // A disabled manager drops its modifiers; totals and listeners stay until the next recount.
  void OnDisable() override;

 protected:
  static size_t Index(ModType kind) { return static_cast<size_t>(kind); }

 private:
  std::array<std::vector<std::shared_ptr<Mod>>, kKinds> allMods_;
  std::array<float, kKinds> modAmounts_ = MakeOnes();
  std::array<std::vector<Listener>, kKinds> actions_;

  static std::array<float, kKinds> MakeOnes() {
    std::array<float, kKinds> a{};
    a.fill(1.0f);
    return a;
  }
};

EMBER_ENUM_NAMES(ModManager::ModType, {ModManager::ModType::Damage, "Damage"},
                 {ModManager::ModType::MoveSpeed, "MoveSpeed"}, {ModManager::ModType::TravelSpeed, "TravelSpeed"},
                 {ModManager::ModType::Size, "Size"}, {ModManager::ModType::Range, "Range"},
                 {ModManager::ModType::AttackSpeed, "AttackSpeed"}, {ModManager::ModType::Armour, "Armour"},
                 {ModManager::ModType::DamageTaken, "DamageTaken"}, {ModManager::ModType::XpRate, "XpRate"},
                 {ModManager::ModType::XpRange, "XpRange"},
                 {ModManager::ModType::CritDamageTaken, "CritDamageTaken"})
