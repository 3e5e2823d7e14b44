/*
 * Turns the level of a research building into its bonus and into the effect text for its page. The
 * static getters read the registered standing building, so callers need no object, while GetAmount
 * works on its own building and can look ahead by extraLevel. Both sides carry their own numbers,
 * so a changed bonus needs its text changed too. At start-up the kinds are registered by name,
 * which lets a building template add the right component.
 */
#include "game/base/research/ResearchKinds.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/base/building/BuildingTemplate.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {

constexpr int kLevels = 3;  // a node of columns 0 and 1

// Takes a fraction, not a percentage: 0.15 is scaled to 15 before formatting.
std::string Percent(float fraction) { return UIExtentions::NoDecimal(fraction * 100.0f) + "%"; }

// The text of level n from a table of the three levels; empty for any other level.
std::string FromTable(const std::array<const char*, kLevels>& texts, int n) {
  return n >= 0 && n < kLevels ? texts[static_cast<size_t>(n)] : "";
}

// Guards the texts against both ends: Level() is -1 during the first construction, and level 2
// plus one extra level gives 3. With -1 and one extra level the sum is 0, so the first level's
// text appears.
bool InRange(int n) { return n >= 0 && n < kLevels; }

// A table value at level L; `otherwise` while absent or at a level without an entry.
float ByLevel(int level, const std::array<float, kLevels>& values, float otherwise) {
  // The check must come before the cast, since -1 as size_t would be a huge index.
  return InRange(level) ? values[static_cast<size_t>(level)] : otherwise;
}

// Factors, where the page text shows only the part above 1: 1.3 reads as 30%.
constexpr std::array<float, kLevels> kMarket{1.3f, 1.6f, 2.0f};
constexpr std::array<float, kLevels> kTheater{0.15f, 0.3f, 0.5f};

}  // namespace

float T_SeersLodge::GetElementRollAmount() {
  const int L = StandingLevel();
  // Absence gives 0 rather than 1; level 0 gives 1.1 and level 2 gives 1.2.
  return L < 0 ? 0.0f : 1.1f + 0.05f * static_cast<float>(L);
}
std::string T_SeersLodge::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  // Subtracting 1 leaves only the gain, so the factor 1.2 at level 2 is shown as 20%.
  return InRange(n) ? Percent(1.1f + 0.05f * static_cast<float>(n) - 1.0f) : "";
}

// The -1 of an absent building becomes 0 here, so no separate branch is needed.
int T_Dojo::GetSetBonusHelpAmount() { return StandingLevel() + 1; }
std::string T_Dojo::GetAmount(int extraLevel) const {
  return FromTable({"+vertical", "++mixed", "+one sided"}, Level() + extraLevel);
}

bool T_TreeOfWisdom::HasDoubleSetBonus() { return Standing(); }
std::string T_TreeOfWisdom::GetAmount(int) const { return ""; }

float T_WorkersHeadquarters::GetBuildingDiscount() {
  const int L = StandingLevel();
  // L + 1 makes the first level count: level 0 gives 1.05. At level 2 the divisor is 1.15, which
  // turns a price of 115 into 100.
  return L < 0 ? 1.0f : 1.0f + 0.05f * static_cast<float>(L + 1);
}
std::string T_WorkersHeadquarters::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  return InRange(n) ? Percent(0.05f * static_cast<float>(n + 1)) : "";
}

float T_Market::GetRewardMod() { return ByLevel(StandingLevel(), kMarket, 1.0f); }
std::string T_Market::GetAmount(int extraLevel) const { return FromTable({"30%", "60%", "100%"}, Level() + extraLevel); }

// Depends on standing alone, so further levels change nothing; a building still in its first
// construction counts as absent.
int T_TradingPost::GetQuestAmount() { return Standing() ? 2 : 1; }
std::string T_TradingPost::GetAmount(int) const { return ""; }

float T_Shrine::GetSynergyBonus() {
  const int L = StandingLevel();
  return L < 0 ? 0.0f : 0.02f + 0.01f * static_cast<float>(L);
}
// The page shows ten times what a run adds; both stand as the design gives them.
std::string T_Shrine::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  return InRange(n) ? Percent(0.1f * static_cast<float>(n) + 0.1f) : "";
}

std::vector<int> T_Church::GetGuaranteedSynergyIndex() {
  const int L = StandingLevel();
  if (L < 0) return {};
  if (L == 0) return {10};
  if (L == 1) return {10, 17};
  // Reached by level 2 and anything higher, so a level beyond the table keeps the full list.
  return {10, 17, 24};
}
std::string T_Church::GetAmount(int extraLevel) const {
  return FromTable({"Lvl 10", "Lvl 10 and 17", "Lvl 10, 17 and 24"}, Level() + extraLevel);
}

bool T_Temple::TempleSyngeryBonus() { return Standing(); }
std::string T_Temple::GetAmount(int) const { return ""; }

int T_TrainingGrounds::GetRerolls() { return StandingLevel() + 1; }
std::string T_TrainingGrounds::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  return InRange(n) ? std::to_string(n + 1) + " rr" : "";
}

float T_Theater::GetExtraDropChance() { return ByLevel(StandingLevel(), kTheater, 0.0f); }
std::string T_Theater::GetAmount(int extraLevel) const { return FromTable({"15%", "30%", "50%"}, Level() + extraLevel); }

bool T_Colosseum::HasColosseum() { return Standing(); }
std::string T_Colosseum::GetAmount(int) const { return ""; }

int T_Bureau::GetBountyAmount() { return StandingLevel() + 1; }
std::string T_Bureau::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  return InRange(n) ? std::to_string(n + 1) : "";
}

float T_Tavern::GetHeroBountyAmount() {
  const int L = StandingLevel();
  // Level 0 gives 1.5 and level 2 gives 2.0; the page shows these as gains of 50% and 100%.
  return L < 0 ? 0.0f : 1.5f + 0.25f * static_cast<float>(L);
}
std::string T_Tavern::GetAmount(int extraLevel) const {
  const int n = Level() + extraLevel;
  return InRange(n) ? Percent(1.5f + 0.25f * static_cast<float>(n) - 1.0f) : "";
}

int T_Ryokan::ExtraTalentPoint() { return Standing() ? 1 : 0; }
std::string T_Ryokan::GetAmount(int) const { return ""; }

namespace {

// Wraps a compile-time type in a callable, so the registry can add the component knowing only a
// name.
template <typename Kind>
BuildingTemplate::AddKind Adds() {
  return [](engine::GameObject& go) { go.AddComponent<Kind>(); };
}

// The lambda runs during static initialisation, and the bool exists only to trigger it. Nothing is
// built at that point; the callables are merely stored. A new kind needs its own line here, or its
// name stays unknown to the registry.
const bool kRegistered = [] {
  using BuildingTemplate::RegisterKind;
  RegisterKind("T_SeersLodge", Adds<T_SeersLodge>());
  RegisterKind("T_Dojo", Adds<T_Dojo>());
  RegisterKind("T_TreeOfWisdom", Adds<T_TreeOfWisdom>());
  RegisterKind("T_WorkersHeadquarters", Adds<T_WorkersHeadquarters>());
  RegisterKind("T_Market", Adds<T_Market>());
  RegisterKind("T_TradingPost", Adds<T_TradingPost>());
  RegisterKind("T_Shrine", Adds<T_Shrine>());
  RegisterKind("T_Church", Adds<T_Church>());
  RegisterKind("T_Temple", Adds<T_Temple>());
  RegisterKind("T_TrainingGrounds", Adds<T_TrainingGrounds>());
  RegisterKind("T_Theater", Adds<T_Theater>());
  RegisterKind("T_Colosseum", Adds<T_Colosseum>());
  RegisterKind("T_Bureau", Adds<T_Bureau>());
  RegisterKind("T_Tavern", Adds<T_Tavern>());
  RegisterKind("T_Ryokan", Adds<T_Ryokan>());
  return true;
}();

}  // namespace

}  // namespace Base
