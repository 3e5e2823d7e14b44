/*
 * Tests the ring of hammers around the player: spacing and turning, hammers added and removed, the
 * cycle of shown and hidden phases, size changes and hits. The fixture picks the spell, and tests
 * then change the caster's amount or a shared bonus and step frames for the ring to follow. The
 * phase tests count their time from when the ring is complete, using the caster's own constants.
 */
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/mods/Mod.h"
#include "game/skills/setbonus/SetBonusFamilies.h"
#include "game/spells/OrbitalFixture.h"
#include "game/spells/orbital/Hammer.h"
#include "game/spells/orbital/HammerBase.h"

namespace {

using engine::Vector3;

class Spells_Hammer : public spell_testing::OrbitalTest<HammerBase> {
 protected:
  void SetUp() override {
    OrbitalTest::SetUp();
    Pick("Hammer");
  }
  Hammer& H(size_t i) { return At<Hammer>(i); }
  // Sprite, collider, shadow and scale must agree. Hidden asks for the opposite of all four, so a
  // hammer that is still shrinking or growing satisfies neither.
  bool Shown(Hammer& h) {
    return h.sr->enabled() && h.col->enabled() && h.shadow->gameObject().activeSelf() &&
           h.transform().localScale().x > 0.0f;
  }
  bool Hidden(Hammer& h) {
    return !h.sr->enabled() && !h.col->enabled() && !h.shadow->gameObject().activeSelf() &&
           h.transform().localScale().x == 0.0f;
  }
  // Full size: the template's scale times the spell's size.
  bool FullSize(Hammer& h) {
    const float want = h.baseSize.x * caster->GetSize();
    return std::abs(h.transform().localScale().x - want) < 1e-5f;
  }
  bool SoundPlaying() const { return caster->audioSource.at(0)->isPlaying(); }
};

TEST_F(Spells_Hammer, HammersTurnClockwiseEvenlySpacedAndRespaceAtOnceForANewOne) {
  caster->amount = 3;
  StepUntilCount(3);
  const Vector3 mid = PlayerStaticData::Middle();
  for (size_t i = 0; i < 3; ++i) {
    // Three hammers are 360 / 3 = 120 degrees apart; the modulo closes the ring from the last back
    // to the first.
    EXPECT_NEAR(Gap(AngleOf(i, mid), AngleOf((i + 1) % 3, mid)), 120.0f, 1e-3f) << i;
    EXPECT_NEAR((H(i).transform().position() - mid).magnitude(), caster->GetRange(), 1e-4f);
  }
  const float before = AngleOf(0, mid);
  Step(1);
  const float turned = Gap(AngleOf(0, mid), before);
  // Speed is in radians a second and a step is a sixtieth of one. A speed of 3, for example, would
  // turn 3 / 60 x 57.3 = 2.87 degrees a frame.
  EXPECT_NEAR(turned, caster->GetSpeed() / 60.0f * 57.29578f, 1e-2f) << "clockwise at GetSpeed radians a second";

  caster->amount = 4;
  Step(1);
  ASSERT_EQ(caster->orbitals.size(), 4u) << "the fourth on the next frame";
  for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(Gap(AngleOf(i, mid), AngleOf((i + 1) % 4, mid)), 90.0f, 1e-3f) << i;
}

TEST_F(Spells_Hammer, TheScientistAddsOneAFrameAndTakesThemAwayLastFirst) {
  caster->amount = 2;
  StepUntilCount(2);
  // A copy of the handles, so the end of the test can tell that the two original hammers survived
  // and not merely that two exist.
  const std::vector<engine::Ref<Orbital>> first = caster->orbitals;
  SetBonusOrbital::scientistMod = 2;
  // Two hammers and a bonus of 2 make four, reached one frame at a time. The repeated 4 shows that
  // the growth then stops.
  for (size_t n : {3u, 4u, 4u}) {
    Step(1);
    EXPECT_EQ(caster->orbitals.size(), n);
  }
  const engine::Ref<Orbital> fourth = caster->orbitals[3];
  const engine::Ref<Orbital> third = caster->orbitals[2];
  SetBonusOrbital::scientistMod = 1;
  Step(1);
  ASSERT_EQ(caster->orbitals.size(), 3u);
  EXPECT_FALSE(fourth) << "the last one made goes first";
  EXPECT_TRUE(third);
  Step(1);
  EXPECT_EQ(caster->orbitals, first);
  EXPECT_FALSE(third);
}

TEST_F(Spells_Hammer, AHammerMadeInTheOffPhaseStartsHiddenAndComesBackWithTheOthers) {
  caster->amount = 2;
  StepUntilCount(2);
  EXPECT_TRUE(Shown(H(0)));
  // The extra 0.6 s outlasts the shrinking, so the hammers are fully hidden and not halfway there.
  StepSeconds(HammerBase::kShownTime + 0.6);
  EXPECT_FALSE(caster->active);
  EXPECT_TRUE(Hidden(H(0)));
  EXPECT_TRUE(Hidden(H(1)));

  caster->amount = 3;
  Step(1);
  ASSERT_EQ(caster->orbitals.size(), 3u);
  EXPECT_TRUE(Hidden(H(2)));
  EXPECT_FALSE(SoundPlaying());
  // 0.6 s of the hidden phase has already passed, so this ends 0.05 s after the hammers start to
  // come back.
  StepSeconds(HammerBase::kHiddenTime - 0.6 + 0.05);
  EXPECT_TRUE(caster->active);
  EXPECT_TRUE(SoundPlaying()) << "the hammers come back with the caster's sound";
  // Leaves time to grow back before the full size is checked.
  StepSeconds(0.55);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(H(i))) << i;
    EXPECT_TRUE(FullSize(H(i))) << i;
  }
}

TEST_F(Spells_Hammer, TheFinalInTheOffPhaseBringsEveryHammerBackSilentlyForGood) {
  caster->amount = 2;
  StepUntilCount(2);
  // Halfway through the shrinking: the final must not be undone by it.
  StepSeconds(HammerBase::kShownTime + 0.25);
  ASSERT_FALSE(caster->active);
  caster->OnFinal();
  // The final brings two more hammers, which are made in the final look, while the first two have
  // to change theirs.
  StepUntilCount(4);
  StepSeconds(0.6);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(Shown(H(i))) << i;
    EXPECT_TRUE(FullSize(H(i))) << i;
    EXPECT_EQ(H(i).sr->spriteName(), H(i).finalSprite) << i;
  }
  EXPECT_FALSE(H(0).sr->flipX()) << "a hammer turned final keeps its orientation";
  EXPECT_TRUE(H(3).sr->flipX()) << "one made final shows mirrored";
  for (int cycle = 0; cycle < 3; ++cycle) {
    StepSeconds(HammerBase::kShownTime + HammerBase::kHiddenTime);
    EXPECT_FALSE(SoundPlaying());
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(Shown(H(i))) << "cycle " << cycle << " hammer " << i;
  }
}

TEST_F(Spells_Hammer, SizeChangesRescaleEveryHammerAtOnce) {
  caster->amount = 3;
  StepUntilCount(3);
  StepSeconds(0.1);
  // No frame is stepped between a change and its checks, so the caster has to rescale living
  // hammers within the call itself.
  caster->OnUpgrade(2);
  ASSERT_GT(caster->sizeMod, 1.0f);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(FullSize(H(i))) << "after the upgrade, hammer " << i;
  auto bigger = Mod::Make(1.5f, "Test size", Mod::ModType::InGame);
  mods->SetMod(bigger, ModManager::ModType::Size);
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(FullSize(H(i))) << "after the player grew, hammer " << i;
  // FullSize relies on GetSize. This check spells the product out instead: with a sizeMod of 1.2,
  // the scale would be 1.2 x 1.5 = 1.8 times the template's.
  EXPECT_NEAR(H(0).transform().localScale().x, H(0).baseSize.x * caster->sizeMod * 1.5f, 1e-5f);
}

TEST_F(Spells_Hammer, EachEntryIntoAHammersReachIsOneHit) {
  caster->amount = 1;
  StepUntilCount(1);
  Hammer& h = H(0);
  EnemyStats& grunt = Enemy({20, 20, 0});
  const float full = grunt.health;
  auto* body = grunt.GetComponent<engine::Collider2D>();
  // No frame passes between the calls, so these two entries are the only hits, and the second
  // comes with no time at all after the first.
  h.OnTriggerEnter2D(body);
  EXPECT_FLOAT_EQ(full - grunt.health, caster->GetDamage());
  h.OnTriggerEnter2D(body);
  EXPECT_FLOAT_EQ(full - grunt.health, 2.0f * caster->GetDamage()) << "no cooldown between entries";
}

}  // namespace
