/*
 * Checks how a ModManager turns its registered Mod objects into one total per kind, and how a
 * change to a Mod reaches the managers that hold it. A test registers a Mod under a kind with
 * SetMod, then reads the cached result with GetMod. Mod and manager know of each other: the Mod
 * lists its kinds in types(), and SetAmount or ChangeAmount makes its managers recount. The later
 * tests break that link in different ways, by removing the Mod, disabling the manager or
 * destroying it, and check what the remaining side still reports.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/ModManager.h"
#include "support/EngineTest.h"

namespace {

using Kind = ModManager::ModType;
using Type = Mod::ModType;

class TestModManager final : public ModManager {};

class Run_Mods : public engine::testing::EngineTest {
 protected:
  TestModManager& Manager(const char* name = "Actor") {
    return engine::GameObject::Create(name).AddComponent<TestModManager>();
  }
};

TEST_F(Run_Mods, TotalsCombineByModifierType) {
  struct Entry {
    float amount;
    Type type;
  };
  struct Case {
    std::vector<Entry> mods;
    float total;
  };
  // InGame amounts add their distance from 1, so 1.5 and 1.2 give 1 + 0.5 + 0.2 = 1.7, and two of
  // 0.5 give 1 - 0.5 - 0.5 = 0. That sum is then multiplied by the HeroTalent and AlwaysMultiply
  // amounts: 1.5 x 1.2 x 2 = 3.6. With no modifiers the total is 1.
  const Case cases[] = {
      {{}, 1.0f},
      {{{1.5f, Type::InGame}, {1.2f, Type::InGame}}, 1.7f},        // added, not multiplied
      {{{1.5f, Type::InGame}, {1.2f, Type::HeroTalent}}, 1.8f},
      {{{1.5f, Type::InGame}, {1.2f, Type::HeroTalent}, {2.0f, Type::AlwaysMultiply}}, 3.6f},
      {{{0.5f, Type::InGame}}, 0.5f},
      {{{0.5f, Type::InGame}, {0.5f, Type::InGame}}, 0.0f},
      {{{0.0f, Type::AlwaysMultiply}, {3.0f, Type::InGame}, {2.0f, Type::HeroTalent}}, 0.0f},
      {{{1.0f, Type::InGame}, {1.0f, Type::AlwaysMultiply}}, 1.0f},  // registered at 1: no effect
  };
  for (const Case& c : cases) {
    // A new manager for each case keeps the modifiers of earlier cases out of its total.
    TestModManager& m = Manager();
    // Holds the modifiers until the totals are read, so the result does not depend on whether the
    // manager shares their ownership.
    std::vector<std::shared_ptr<Mod>> held;
    for (const Entry& e : c.mods) {
      held.push_back(Mod::Make(e.amount, "m", e.type));
      m.SetMod(held.back(), Kind::Size);
    }
    EXPECT_FLOAT_EQ(m.GetMod(Kind::Size), c.total) << c.mods.size() << " modifiers";
    EXPECT_FLOAT_EQ(m.GetMod(Kind::Damage), 1.0f) << "other kinds stay at 1";
  }
}

TEST_F(Run_Mods, ARegisteredModifierCountsOnceAndRecountsOnEveryChange) {
  TestModManager& m = Manager();
  auto mod = Mod::Make(1.5f, "Sharpen", Type::InGame);
  m.SetMod(mod, Kind::Damage);
  // Registering the same Mod again under the same kind must not count it twice, which would give 1
  // + 0.5 + 0.5 = 2.
  m.SetMod(mod, Kind::Damage);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::Damage), 1.5f);
  EXPECT_EQ(m.Mods(Kind::Damage).size(), 1u);

  m.SetMod(mod, Kind::AttackSpeed);
  mod->SetAmount(2.0f);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::Damage), 2.0f);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::AttackSpeed), 2.0f);
  // ChangeAmount adds to the amount, where SetAmount replaces it: 2.0 + 0.5 = 2.5.
  mod->ChangeAmount(0.5f);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::AttackSpeed), 2.5f);
  EXPECT_EQ(mod->types(), (std::vector<Kind>{Kind::Damage, Kind::AttackSpeed}));

  // Removal is per kind: the Mod leaves Damage but stays under AttackSpeed, so the next SetAmount
  // may move only the second total.
  m.RemoveMod(mod, Kind::Damage);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::Damage), 1.0f);
  mod->SetAmount(3.0f);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::Damage), 1.0f);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::AttackSpeed), 3.0f);
}

TEST_F(Run_Mods, ListenersHearTheNextRecountInOrder) {
  TestModManager& m = Manager();
  auto mod = Mod::Make(1.25f, "Blessed", Type::InGame);
  m.SetMod(mod, Kind::Armour);
  std::vector<std::pair<int, float>> heard;
  m.SetModListener([&](float t) { heard.push_back({1, t}); }, Kind::Armour);
  m.SetModListener([&](float t) { heard.push_back({2, t}); }, Kind::Armour);
  EXPECT_TRUE(heard.empty()) << "not called when added";
  mod->SetAmount(1.5f);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0], (std::pair<int, float>{1, 1.5f}));
  EXPECT_EQ(heard[1], (std::pair<int, float>{2, 1.5f}));
}

// One modifier on the same kind of several enemies: taking it off one leaves the others
// hearing its changes.
TEST_F(Run_Mods, RemovingAModifierFromOneManagerKeepsTheOthersListening) {
  TestModManager& a = Manager("A");
  TestModManager& b = Manager("B");
  auto chill = Mod::Make(0.8f, "Chill", Type::InGame);
  a.SetMod(chill, Kind::MoveSpeed);
  b.SetMod(chill, Kind::MoveSpeed);
  a.RemoveMod(chill, Kind::MoveSpeed);
  chill->SetAmount(0.5f);
  EXPECT_FLOAT_EQ(a.GetMod(Kind::MoveSpeed), 1.0f);
  EXPECT_FLOAT_EQ(b.GetMod(Kind::MoveSpeed), 0.5f);
  EXPECT_EQ(chill->types(), (std::vector<Kind>{Kind::MoveSpeed}));
}

TEST_F(Run_Mods, ADisabledManagerDropsItsModifiersButKeepsItsTotals) {
  TestModManager& m = Manager();
  auto mod = Mod::Make(2.0f, "Boost", Type::AlwaysMultiply);
  m.SetMod(mod, Kind::XpRate);
  m.gameObject().SetActive(false);
  EXPECT_TRUE(m.Mods(Kind::XpRate).empty());
  EXPECT_FLOAT_EQ(m.GetMod(Kind::XpRate), 2.0f) << "until the next recount";
  // Disabling emptied the list but left the cached 2.0 alone; this recount finds no modifiers and
  // falls back to 1.
  m.UpdateModAmounts(Kind::XpRate);
  EXPECT_FLOAT_EQ(m.GetMod(Kind::XpRate), 1.0f);
}

TEST_F(Run_Mods, AManagerThatIsGoneIsSkipped) {
  auto mod = Mod::Make(1.5f, "Aura", Type::InGame);
  TestModManager& kept = Manager("Kept");
  TestModManager& gone = Manager("Gone");
  kept.SetMod(mod, Kind::Range);
  gone.SetMod(mod, Kind::Range);
  // The object is destroyed at once, so the reference gone must not be used after this line. The
  // SetAmount that follows still has to reach the other manager.
  engine::DestroyImmediate(&gone.gameObject());
  mod->SetAmount(2.0f);
  EXPECT_FLOAT_EQ(kept.GetMod(Kind::Range), 2.0f);
  EXPECT_EQ(mod->types(), (std::vector<Kind>{Kind::Range}));
}

}  // namespace
