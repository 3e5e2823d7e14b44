#pragma once
#include <string>
#include <vector>

#include "game/base/research/T_MageTowerBase.h"

// The fifteen research buildings. Each getter gives the bonus of the standing building at
// its level L, and the neutral value (0, 1, false or empty) while none stands.
namespace Base {

// Element bonus of the run-start screen: 1.1 + 0.05 L.
class T_SeersLodge final : public ResearchKind<T_SeersLodge> {
 public:
  static constexpr const char* kName = "Seer's Lodge";
  static float GetElementRollAmount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Set bonuses need L + 1 points less.
class T_Dojo final : public ResearchKind<T_Dojo> {
 public:
  static constexpr const char* kName = "Dojo";
  static int GetSetBonusHelpAmount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Set points count on until three set bonuses are active.
class T_TreeOfWisdom final : public ResearchKind<T_TreeOfWisdom> {
 public:
  static constexpr const char* kName = "Tree of Wisdom";
  static bool HasDoubleSetBonus();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Every building price is divided by 1 + 0.05 (L + 1).
class T_WorkersHeadquarters final : public ResearchKind<T_WorkersHeadquarters> {
 public:
  static constexpr const char* kName = "Union HQ";
  static float GetBuildingDiscount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Quest rewards and the rarity of ring chests won in a run: 1.3, 1.6, 2.0.
class T_Market final : public ResearchKind<T_Market> {
 public:
  static constexpr const char* kName = "Market";
  static float GetRewardMod();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// New quests a day: 2 while it stands.
class T_TradingPost final : public ResearchKind<T_TradingPost> {
 public:
  static constexpr const char* kName = "Trading Post";
  static int GetQuestAmount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// The stat each talent pick of a run raises: 0.02 + 0.01 L.
class T_Shrine final : public ResearchKind<T_Shrine> {
 public:
  static constexpr const char* kName = "Shrine";
  static float GetSynergyBonus();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Player levels with a guaranteed talent choice: 10, then 17, then 24.
class T_Church final : public ResearchKind<T_Church> {
 public:
  static constexpr const char* kName = "Church";
  static std::vector<int> GetGuaranteedSynergyIndex();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// A run starts with a random tier-2 talent.
class T_Temple final : public ResearchKind<T_Temple> {
 public:
  static constexpr const char* kName = "Temple";
  static bool TempleSyngeryBonus();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Rerolls of the level-up choice per run: L + 1.
class T_TrainingGrounds final : public ResearchKind<T_TrainingGrounds> {
 public:
  static constexpr const char* kName = "Training Grounds";
  static int GetRerolls();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Chance of one more reel on a boss reward roll: 0.15, 0.3, 0.5.
class T_Theater final : public ResearchKind<T_Theater> {
 public:
  static constexpr const char* kName = "Theater";
  static float GetExtraDropChance();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// A won level offers the arena.
class T_Colosseum final : public ResearchKind<T_Colosseum> {
 public:
  static constexpr const char* kName = "Colosseum";
  static bool HasColosseum();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Bounty levels on the world map: L + 1.
class T_Bureau final : public ResearchKind<T_Bureau> {
 public:
  static constexpr const char* kName = "Observatory";
  static int GetBountyAmount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// Experience factor of a won run with the bounty hero: 1.5 + 0.25 L.
class T_Tavern final : public ResearchKind<T_Tavern> {
 public:
  static constexpr const char* kName = "Tavern";
  static float GetHeroBountyAmount();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

// One more talent point for every hero while it stands.
class T_Ryokan final : public ResearchKind<T_Ryokan> {
 public:
  static constexpr const char* kName = "Ryokan";
  static int ExtraTalentPoint();
  const char* ResearchName() const override { return kName; }
  std::string GetAmount(int extraLevel) const override;
};

}  // namespace Base
