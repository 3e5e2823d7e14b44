/*
 * Swaps the player's own talents for fakes with settable factors, then checks how TalentFacade
 * combines them over a skill's type list and how a caster's own queries include them. A test adds
 * its fakes, sets their numbers and calls Collect before it queries anything. Collect finds the
 * talents, but their factors are read at query time, so a fake may still change afterwards.
 */
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/skills/SpellBase.h"
#include "game/skills/TalentBase.h"
#include "game/skills/TalentFacade.h"
#include "SpellFixture.h"

namespace {

// The defaults are neutral, 0 for the one factor that is summed and 1 for those that are
// multiplied, so a test sets just the factors it is about.
class FakeTalent : public TalentBase {
 public:
  float flat = 0, dmg = 1, as = 1, size = 1, range = 1, speed = 1;
  void SetData() override {}
  void OnPick(const std::string&) override {}
  float GetFlatDamage() override { return flat; }
  float GetDamage() override { return dmg; }
  float GetAttackSpeed() override { return as; }
  float GetSize() override { return size; }
  float GetRange() override { return range; }
  float GetSpeed() override { return speed; }
};

class TestCaster : public SpellBase {
 public:
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
};

class Skills_Talents : public spell_testing::SpellTest {
 protected:
  // A fake in place of the player's own talent of the type.
  FakeTalent& Talent(SpellType type) {
    engine::GameObject& folder = PlayerStaticData::TalentGObj()->gameObject();
    for (TalentBase* own : folder.GetComponents<TalentBase>()) {
      // Fakes of the type are kept, so a second call for the same type leaves two of them on the
      // object. The duplicate test depends on that.
      if (own->type == type && !dynamic_cast<FakeTalent*>(own)) engine::DestroyImmediate(own);
    }
    auto& t = folder.AddComponent<FakeTalent>();
    // The fake's SetData is empty, so nothing else gives it a type before Collect runs.
    t.type = type;
    return t;
  }
};

TEST_F(Skills_Talents, FactorsMultiplyAndFlatDamageAddsOverTheSkillsTypes) {
  FakeTalent& fire = Talent(SpellType::Fire);
  fire.flat = 3, fire.dmg = 2, fire.as = 1.5f, fire.size = 1.2f, fire.range = 0.5f, fire.speed = 2;
  FakeTalent& missile = Talent(SpellType::Missile);
  missile.flat = 1, missile.dmg = 1.5f, missile.speed = 3;
  TalentFacade::inst->Collect();
  struct Case {
    std::vector<SpellType> types;
    float flat, dmg, as, size, range, speed;
  };
  // Fire with Missile gives flat 3 + 1 = 4, damage 2 x 1.5 = 3 and speed 2 x 3 = 6. A type listed
  // twice counts twice: Missile's damage becomes 1.5 x 1.5 = 2.25 and its speed 3 x 3 = 9. An
  // empty list stays neutral.
  const Case cases[] = {
      {{}, 0, 1, 1, 1, 1, 1},
      {{SpellType::Fire, SpellType::Missile}, 4, 3, 1.5f, 1.2f, 0.5f, 6},
      {{SpellType::Missile}, 1, 1.5f, 1, 1, 1, 3},
      {{SpellType::Missile, SpellType::Missile}, 2, 2.25f, 1, 1, 1, 9},
      {{SpellType::Neutral, SpellType::Frost}, 0, 1, 1, 1, 1, 1},
  };
  for (const Case& c : cases) {
    const SkillData s = SkillData::Make(c.types);
    EXPECT_FLOAT_EQ(TalentFacade::GetFlatDamage(&s), c.flat);
    EXPECT_FLOAT_EQ(TalentFacade::GetDamage(&s), c.dmg);
    EXPECT_FLOAT_EQ(TalentFacade::GetAttackSpeed(&s), c.as);
    EXPECT_FLOAT_EQ(TalentFacade::GetSize(&s), c.size);
    EXPECT_FLOAT_EQ(TalentFacade::GetRange(&s), c.range);
    EXPECT_FLOAT_EQ(TalentFacade::GetSpeed(&s), c.speed);
  }
}

TEST_F(Skills_Talents, TwoTalentsOfOneTypeAreAnError) {
  Talent(SpellType::Storm);
  Talent(SpellType::Storm);
  EXPECT_THROW(TalentFacade::inst->Collect(), std::logic_error);
}

TEST_F(Skills_Talents, CasterQueriesFoldInTheirFactorsThePlayerAndTheTalents) {
  FakeTalent& fire = Talent(SpellType::Fire);
  fire.flat = 2, fire.dmg = 1.5f, fire.as = 2;
  TalentFacade::inst->Collect();
  const SkillData skill = SkillData::Make({SpellType::Fire});
  auto& caster = player->AddComponent<TestCaster>();
  caster.skillData = &skill;
  caster.damage = 8, caster.damageMod = 2;
  caster.attackSpeed = 2, caster.attackSpeedMod = 1.25f;
  auto haste = Mod::Make(1.6f, "haste", Mod::ModType::InGame);
  mods->SetMod(haste, ModManager::ModType::AttackSpeed);
  // The talent's flat 2 joins the base damage before the factors multiply, which makes 30. Added
  // last it would give 26.
  EXPECT_FLOAT_EQ(caster.GetDamage(), (8 + 2) * 2 * 1.5f);
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(), 0.5f);  // 2 / (1.25 x 1.6) = 1, then the talent's 2
  // Set without a second Collect: the next query already sees the new value.
  fire.as = 1;
  EXPECT_FLOAT_EQ(caster.GetAttackSpeed(), 1.0f);
  auto bigger = Mod::Make(1.5f, "bigger", Mod::ModType::InGame);
  mods->SetMod(bigger, ModManager::ModType::Size);
  caster.sizeMod = 2;
  // The caster's 2 times the player's 1.5; the fake's size is still 1.
  EXPECT_FLOAT_EQ(caster.GetSize(), 3.0f);
}

}  // namespace
