/*
 * Creates the bow through the hero talent call, as a level 1, 2 or 3 talent, and checks its
 * volleys, its tie to other missile spells and its damage. Volleys come either from SpawnArrow on
 * the bow or from another caster's missiles, whose launch makes the bow fire through
 * MissileTalent. The arrows are then counted in the bow's own container.
 */
#include <stdexcept>
#include <vector>

#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/skills/SpellEventHandler.h"
#include "game/spells/missile/ArrowBase.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/spells/missile/ShortBow.h"
#include "game/spells/missile/ShortBowBase.h"
#include "MissileFixture.h"

namespace {

// Brasse's bow as the hero kit creates it, on the player with the run's talents.
class Spells_ShortBow : public missile_testing::MissileTest {
 protected:
  void SetUp() override {
    MissileTest::SetUp();
    // The talent call needs the initializer in the scene, and the step lets it start before a bow
    // is asked for.
    engine::GameObject::Create("Managers").AddComponent<CharacterTalentInitializer>();
    Step(1);
  }
  ShortBowBase* Bow(int level) {
    HeroTalentCalls::CharacterTalentInitializer.CreateShortBow(level);
    return player->GetComponent<ShortBowBase>();
  }
  std::vector<ShortBow*> Arrows(const ShortBowBase& bow) const { return Live<ShortBow>(*bow.container); }
};

TEST_F(Spells_ShortBow, TheTalentLevelGivesArrowsAndPiercing) {
  struct Case {
    int level, arrows, piercing;
  };
  for (const Case& c : {Case{1, 1, 1}, Case{2, 2, 1}, Case{3, 2, 2}}) {
    ShortBowBase* bow = Bow(c.level);
    ASSERT_TRUE(bow);
    bow->SpawnArrow();
    const std::vector<ShortBow*> arrows = Arrows(*bow);
    ASSERT_EQ(arrows.size(), static_cast<size_t>(c.arrows)) << c.level;
    for (ShortBow* a : arrows) EXPECT_EQ(a->piercing, c.piercing) << c.level;
    EXPECT_EQ(bow->shortBowPool->CountAll(), c.arrows) << "a pool of its own";
    // Bow() returns the first ShortBowBase on the player, so the old one has to go at once or the
    // next level would be checked on it.
    engine::DestroyImmediate(bow);
  }
  ShortBowBase* bow = Bow(3);
  SetBonusMissile::astronomerSetBonus = true;
  bow->SpawnArrow();
  EXPECT_EQ(Arrows(*bow).front()->piercing, 4) << "doubled with the astronomer";
}

TEST_F(Spells_ShortBow, EveryLaunchedMissileFiresOneVolleyAndItsOwnArrowsNone) {
  ShortBowBase* bow = Bow(1);
  ASSERT_TRUE(bow);
  ASSERT_EQ(MissileTalent::inst->bow.get(), bow);
  int enables = 0;
  // Counts the enable events of missiles. If the bow's arrows raised them too, the count would
  // pass five, and each volley could set off another.
  SpellEventHandler::AddOnEnableData(SpellType::Missile, [&](const std::string&) { ++enables; });
  auto* arrow = Start<ArrowBase>("Arrow");
  ASSERT_TRUE(arrow);
  Enemy({0, 6, 0});
  Step(1);
  arrow->projectiles = 5;
  ASSERT_TRUE(arrow->SpawnArrow());
  EXPECT_EQ(enables, 5) << "five arrows, one enable event each; the bow's own announce nothing";
  EXPECT_EQ(Arrows(*bow).size(), 5u) << "five volleys";
  // The second volley brings both totals to 10: five more events, and five more volleys of the
  // single arrow that level 1 gives.
  ASSERT_TRUE(arrow->SpawnArrow());  // reused arrows announce again
  EXPECT_EQ(enables, 10);
  EXPECT_EQ(Arrows(*bow).size(), 10u);
}

TEST_F(Spells_ShortBow, DamageGrowsWithThePlayersLevelAndUpgradesAreRefused) {
  ShortBowBase* bow = Bow(1);
  ASSERT_TRUE(bow);
  // At level 0 the player adds nothing, which leaves kDamage times the talent's factor. The level
  // is read at each call, so the same bow gives twice that once it is 20.
  experience->level = 0;
  const float base = bow->GetDamage();
  EXPECT_FLOAT_EQ(base, ShortBowBase::kDamage * MissileTalent::inst->GetDamage());
  experience->level = 20;
  EXPECT_FLOAT_EQ(bow->GetDamage(), 2.0f * base);
  EXPECT_THROW(bow->OnUpgrade(0), std::logic_error);
}

}  // namespace
