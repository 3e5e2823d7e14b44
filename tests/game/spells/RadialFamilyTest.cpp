/*
 * Casts the radial spells by hand and checks three behaviours they share: how much smaller a small
 * cast is, how often follow-up casts chain on, and where the biologist callback is told an object
 * stands. The fixture puts the casters on one player and holds their timers, so objects appear
 * when a test calls Spawn and not on a caster's own schedule. The tests then read the newest live
 * object, the counters of a stub caster or the fixture's list of recorded calls. The chances are
 * measured over thousands of seeded casts, so their bounds are statistical.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "game/spells/radial/BlastWave.h"
#include "game/spells/radial/BlastWaveBase.h"
#include "game/spells/radial/Hoarfrost.h"
#include "game/spells/radial/HoarfrostBase.h"
#include "game/spells/radial/LightningBolt.h"
#include "game/spells/radial/LightningBoltBase.h"
#include "game/spells/radial/Meteor.h"
#include "game/spells/radial/MeteorBase.h"
#include "game/spells/radial/RadialTalent.h"
#include "game/spells/radial/RadialTemplates.h"
#include "game/spells/radial/Shockwave.h"
#include "game/spells/radial/ShockwaveBase.h"
#include "game/spells/radial/Smite.h"
#include "game/spells/radial/SmiteBase.h"
#include "game/spells/radial/Trebuchet.h"
#include "game/spells/radial/TrebuchetBase.h"
#include "RadialFixture.h"

namespace {

// A caster that only counts its casts.
class CountingRadial final : public RadialBase {
 public:
  // Full casts go to bursts and chain links to small, told apart by the flag that Spawn receives.
  // Update is empty, so nothing is counted until a test starts Spawner itself.
  int bursts = 0, small = 0;
  void SetStats() override {}
  void OnUpgrade(int) override {}
  void OnFinal() override {}
  void Spawn(bool ragnarok) override { ragnarok ? ++small : ++bursts; }
  void Update() override {}
};

class Spells_Radial : public radial_testing::RadialTest {
 protected:
  // Every radial caster on the player, one enemy to aim at.
  void StartAll() {
    lightning = Start<LightningBoltBase>("Lightning Bolt");
    meteor = Start<MeteorBase>("Meteor");
    hoarfrost = Start<HoarfrostBase>("Hoarfrost");
    smite = Start<SmiteBase>("Smite");
    shockwave = Start<ShockwaveBase>("Shockwave");
    trebuchet = Start<TrebuchetBase>("Trebuchet");
    // The blast wave is set up by hand from its template and skill data instead of through Start,
    // so its timer has to be held here as well.
    blast = &player->AddComponent<BlastWaveBase>();
    blast->Init(engine::Prefabs::Get(RadialTemplates::kBlastWave), false, false, 1.0f,
                engine::Resources::Load<SkillData>("Skills/Data/Blast Wave"));
    blast->timer = kHold;
    // Six units from the player, far beyond the half unit that Near allows, so a place at this
    // enemy can't pass for one at the hero.
    target = &Enemy({0, 6, 0});
    Settle();
  }
  engine::Vector3 Hero() const { return player->transform().position(); }
  static bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 0.5f; }
  static bool Near(float a, float b) { return std::fabs(a - b) < 0.5f; }
  template <typename T>
  static T& Last() {
    // Taking the end of the list finds the object of the latest cast while those of earlier casts
    // are still alive. A cast must have placed one before this is called.
    std::vector<T*> all = Live<T>();
    EXPECT_FALSE(all.empty());
    return *all.back();
  }
  // The polygon's reach and its angle, from its first and its last rim point.
  static std::pair<float, float> Cone(const Shockwave& w) {
    // Points 0 and 4 are the two ends of the rim. With them at 30 and -30 degrees the angle comes
    // to 60, and the length of point 0 is the reach.
    const std::vector<engine::Vector2>& p = w.col->GetPath(0);
    const float a = std::atan2(p[0].y, p[0].x) - std::atan2(p[4].y, p[4].x);
    return {p[0].magnitude(), std::fabs(a) * engine::Mathf::Rad2Deg};
  }

  LightningBoltBase* lightning = nullptr;
  MeteorBase* meteor = nullptr;
  HoarfrostBase* hoarfrost = nullptr;
  SmiteBase* smite = nullptr;
  ShockwaveBase* shockwave = nullptr;
  TrebuchetBase* trebuchet = nullptr;
  BlastWaveBase* blast = nullptr;
  EnemyStats* target = nullptr;
};

TEST_F(Spells_Radial, ASmallCastPlacesTwoFifthsOfTheSizeOfAFullOne) {
  StartAll();
  struct Case {
    const char* spell;
    std::function<void(bool)> cast;
    std::function<float()> size;
  };
  // A Shockwave has no single size to compare, so it takes two rows: its angle and its reach must
  // each shrink by the same factor.
  const Case cases[] = {
      {"Lightning Bolt", [&](bool r) { lightning->Spawn(r); }, [] { return Last<LightningBolt>().size; }},
      {"Meteor", [&](bool r) { meteor->Spawn(r); }, [] { return Last<Meteor>().size; }},
      {"Hoarfrost", [&](bool r) { hoarfrost->Spawn(r); }, [] { return Last<Hoarfrost>().size; }},
      {"Smite", [&](bool r) { smite->Spawn(r); }, [] { return Last<Smite>().size; }},
      {"Shockwave angle", [&](bool r) { shockwave->Spawn(r); }, [] { return Cone(Last<Shockwave>()).second; }},
      {"Shockwave reach", [&](bool r) { shockwave->Spawn(r); }, [] { return Cone(Last<Shockwave>()).first; }},
      {"Trebuchet", [&](bool r) { trebuchet->Spawn(r); }, [] { return Last<Trebuchet>().size; }},
      {"Blast Wave", [&](bool r) { blast->Spawn(r); }, [] { return Last<BlastWave>().sizeMod; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    c.cast(false);
    // Read before the small cast, because from then on Last returns the smaller object.
    const float full = c.size();
    c.cast(true);
    // With a full size of 0 the comparison below would hold for a small size of 0 too, and prove
    // nothing.
    EXPECT_GT(full, 0.0f);
    EXPECT_NEAR(c.size(), full * RadialBase::ragnarokSize, 1e-4f);
  }
}

TEST_F(Spells_Radial, EachLinkOfTheChainFollowsAQuarterOfTheTimeAndTheDoomsayersRepeatStartsNone) {
  auto& caster = player->AddComponent<CountingRadial>();
  RadialTalent::SetRagnarok();
  // A fixed seed makes the rolls the same on every run, so the bounds below can't fail now and
  // then by chance.
  engine::Random::InitState(28);
  constexpr int kCasts = 4000;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  // The first links come 0.2 s after their casts, the second 0.2 s after those.
  StepSeconds(0.3);
  // At 0.3 s the links due at 0.2 s have come and those due at 0.4 s have not. The next reading,
  // at 0.5 s, lies between the second links and the third at 0.6 s in the same way.
  const int first = caster.small;
  StepSeconds(0.2);
  const int second = caster.small - first;
  // About 1000 of the 4000 casts should get a first link, give or take 80. About 250 of those
  // should get a second, which is why that share is taken of first and not of kCasts.
  EXPECT_NEAR(first / double(kCasts), 0.25, 0.02);
  EXPECT_NEAR(second / double(first), 0.25, 0.04) << "each link rolls again";
  // Lets the chains still running die out, so that none of their links land in the counters once
  // these are reset.
  StepSeconds(8.0);

  // The repeat 0.5 s later (on half of the casts) is a cast of its own, without a chain after it.
  SetBonusRadial::doomsayerSet = true;
  caster.small = 0;
  caster.bursts = 0;
  for (int i = 0; i < kCasts; ++i) caster.StartCoroutine(caster.Spawner());
  StepSeconds(8.0);
  // Each cast counts one burst of its own, so what exceeds kCasts is repeats: about 6000 bursts in
  // all leave 2000, half of 4000.
  EXPECT_NEAR((caster.bursts - kCasts) / double(kCasts), 0.5, 0.05);
  // A chain that goes on with chance 1/4 has 1/4 + 1/16 + ... = 1/3 links on average. If the
  // repeats had chains too, the figure would be 1/3 x 1.5 = 0.5, well outside the bound.
  EXPECT_NEAR(caster.small / double(kCasts), 1.0 / 3, 0.05) << "one chain per cast, none per repeat";
}

TEST_F(Spells_Radial, TheBiologistIsAskedOncePerObjectWhereEachSpellPlacesIt) {
  StartAll();
  // Four more enemies, at x = -15, -5, 5 and 15, make five with the one from StartAll, enough for
  // four lightning strikes to have an enemy each.
  for (int i = 0; i < 4; ++i) Enemy({-15.0f + 10.0f * static_cast<float>(i), -6, 0});
  Settle();
  std::vector<Ally>& asked = CountAllies();
  struct Case {
    const char* spell;
    std::function<void()> cast;
    double wait;  // in-game seconds for the objects to be placed
    int calls;
    std::function<bool(const Ally&)> where;
  };
  // The rows run in order on the same casters, and what a row sets, such as an amount, stays set
  // for those after it.
  const Case cases[] = {
      // A strike per enemy, at that enemy.
      {"Lightning Bolt", [&] { lightning->amount = 4; lightning->Spawn(false); }, 1.0, 4,
       [](const Ally& a) { return a.Is<LightningBolt>() && a.at == a.objectAt; }},
      // At the impact, where the meteor is.
      {"Meteor", [&] { meteor->Spawn(false); }, 2.2, 1,
       [](const Ally& a) { return a.Is<Meteor>() && a.at == a.objectAt; }},
      // Five patches, the first one only.
      {"Hoarfrost", [&] { hoarfrost->amount = 5; hoarfrost->Spawn(false); }, 1.2, 1,
       [](const Ally& a) { return a.Is<Hoarfrost>() && a.at == a.objectAt; }},
      // Every field, at the hero.
      {"Smite", [&] { smite->amount = 3; smite->Spawn(false); }, 0.0, 3,
       [this](const Ally& a) { return a.Is<Smite>() && a.at == a.objectAt && Near(a.at, Hero()); }},
      {"Shockwave", [&] { shockwave->Spawn(false); }, 0.0, 1,
       [this](const Ally& a) { return a.Is<Shockwave>() && a.at == a.objectAt && Near(a.at, Hero()); }},
      // The main boulder only, at its start high above.
      {"Trebuchet", [&] { trebuchet->OnFinal(); trebuchet->Spawn(false); }, 0.0, 1,
       [this](const Ally& a) { return a.Is<Trebuchet>() && a.at == a.objectAt && Near(a.at.y, Hero().y + 20.0f); }},
      {"Blast Wave", [&] { blast->Spawn(false); }, 0.0, 0, [](const Ally&) { return false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    asked.clear();
    c.cast();
    StepSeconds(c.wait);
    // Stops the test on a wrong count, since the places checked next would then belong to an
    // unknown set of objects.
    ASSERT_EQ(asked.size(), static_cast<size_t>(c.calls));
    for (const Ally& a : asked) EXPECT_TRUE(c.where(a));
  }
  // The recorder stays installed and lightning still has its amount of 4, so an empty list shows
  // that the flag alone holds the calls back.
  SetBonusRadial::biologist = false;
  asked.clear();
  lightning->Spawn(false);
  StepSeconds(1.0);
  EXPECT_TRUE(asked.empty()) << "without the set bonus";
}

}  // namespace
