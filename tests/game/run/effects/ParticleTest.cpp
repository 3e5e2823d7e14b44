/*
 * Checks the pooled hit and death effects, the content they are drawn from, and two helpers that
 * keep a trail alive and place a spell's shadow. Effects are requested through the spawn manager's
 * static calls; each request wakes a pooled Particle, switches on one child for its kind and puts
 * it back to sleep about a second later. The tests find effects by searching below the manager, so
 * sleeping ones are counted too. The fixture has already stepped one frame, so the pool is filled
 * before a test begins.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/effects/KeepParticleAfterDestroy.h"
#include "game/run/effects/SpellShadow.h"
#include "EffectsFixture.h"

namespace {

using engine::Vector3;
using Type = Particle::ParticleTypes;
using Death = Particle::DeathType;
// Held as size_t so that it compares directly with the size of the AllEffects vector.
constexpr size_t kMadeAhead = ParticleSpawnManager::kWarm;

class Run_Effects : public run_testing::EffectsTest {
 protected:
  // The one effect showing now (fails the test when there is not exactly one).
  Particle* Only() {
    Particle* found = nullptr;
    int n = 0;
    for (Particle* p : AllEffects()) {
      if (p->gameObject().activeSelf()) {
        found = p;
        ++n;
      }
    }
    // EXPECT is used because gtest's ASSERT needs a function returning void. With no effect
    // showing the result is null, so callers check it before use; with several it is the last one
    // found.
    EXPECT_EQ(n, 1);
    return found;
  }
};

TEST_F(Run_Effects, EachKindShowsItsChildAtItsScale) {
  struct Case {
    Type type;
    float size;
    const char* child;
    Vector3 scale;
    // The kind the effect says it is, which can differ from the one asked for.
    Type recorded;
  };
  // A FireExplosionFinal of size 2.5 shows its own child at 0.75 x 2.5 = 1.875 wide, but at size 3
  // it turns into BigFinalFire, whose factor is 0.3: 3 x 0.3 = 0.9. Height mostly has a smaller
  // factor than width, as in 0.27 x 3 = 0.81, while PhysicalExplosion keeps all axes equal.
  const Case cases[] = {
      {Type::FireExplosion, 2, "fireExplosion", {1.5f, 1.32f, 1.5f}, Type::FireExplosion},
      {Type::FireExplosionFinal, 2.5f, "fireExplosionFinal", {1.875f, 1.65f, 1.875f}, Type::FireExplosionFinal},
      {Type::FireExplosionFinal, 3, "bigFinalFire", {0.9f, 0.81f, 0.9f}, Type::BigFinalFire},
      {Type::BigFinalFire, 10, "bigFinalFire", {3.0f, 2.7f, 3.0f}, Type::BigFinalFire},
      {Type::StormExplosion, 1, "stormExplosion", {0.75f, 0.65f, 0.75f}, Type::StormExplosion},
      {Type::HolyExplosion, 1, "holyExplosion", {0.75f, 0.65f, 0.75f}, Type::HolyExplosion},
      {Type::FrostExplosion, 2, "frostExplosion", {1.5f, 1.3f, 1.5f}, Type::FrostExplosion},
      {Type::Shatter, 10, "shatter", {1.6f, 1.4f, 1.6f}, Type::Shatter},
      {Type::PhysicalExplosion, 1.5f, "physicalExplosion", {1.5f, 1.5f, 1.5f}, Type::PhysicalExplosion},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    ParticleSpawnManager::ShowParticle(c.type, {1, 2, 5}, c.size);
    Particle* p = Only();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Showing(*p), std::vector<std::string>{c.child});
    EXPECT_EQ(p->currentType, c.recorded);
    EXPECT_EQ(p->transform().position(), Vector3(1, 2, 0)) << "placed on the ground plane";
    // Looked up by the recorded kind, since after a switch the requested kind's child is not the
    // one that was scaled.
    const Vector3 s = p->Child(c.recorded)->transform().localScale();
    EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
    EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
    EXPECT_NEAR(s.z, c.scale.z, 1e-5f);
    // Just past the second an effect is shown, so the next case starts with nothing active and
    // Only finds a single effect.
    StepSeconds(1.02);
    EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 0) << "a second later it is back";
    EXPECT_TRUE(Showing(*p).empty()) << "with every child off";
    EXPECT_EQ(p->timer, 0.0f);
  }
  EXPECT_EQ(AllEffects().size(), kMadeAhead) << "the effects made before play served every request";
}

TEST_F(Run_Effects, AReusedEffectShowsOnlyItsNewDeathAnimation) {
  // Leaves a used effect in the pool first. A child that stayed on from it would show up in the
  // lists below.
  ParticleSpawnManager::ShowParticle(Type::FireExplosionFinal, {0, 0, 0}, 3.0f);
  StepSeconds(1.02);
  struct Case {
    Death type;
    const char* state;
    float scale;
  };
  for (const Case& c : {Case{Death::Normal, "DeathAnimation", 1}, Case{Death::Boss, "BossDeathAnimation", 2},
                        Case{Death::Blessed, "BlessedDeathAnimationation", 1}}) {
    SCOPED_TRACE(c.state);
    ParticleSpawnManager::ShowDeathParticle({4, -1, 3}, c.type);
    Particle* p = Only();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Showing(*p), std::vector<std::string>{"deathAnimation"});
    EXPECT_EQ(p->currentType, Type::Death);
    EXPECT_EQ(p->transform().position(), Vector3(4, -1, 0));
    ASSERT_TRUE(p->deathAnimation);
    EXPECT_EQ(p->deathAnimation->GetCurrentAnimatorStateInfo(0).name, c.state);
    // The scale is set for each request, so the boss's 2 must not carry over to the blessed death
    // after it.
    EXPECT_EQ(p->deathAnimation->transform().localScale().x, c.scale);
    // The playing speed may vary by a tenth either way, so only its range can be checked.
    EXPECT_GE(p->deathAnimation->speed(), 0.9f);
    EXPECT_LE(p->deathAnimation->speed(), 1.1f);
    StepSeconds(1.02);
    EXPECT_TRUE(Showing(*p).empty());
  }
  EXPECT_FALSE(log().Contains("", engine::LogType::Warning)) << "every named state exists in the content";
  EXPECT_EQ(AllEffects().size(), kMadeAhead);
}

TEST_F(Run_Effects, ElementEffectsStopAboveAHundredAndOutsideTheView) {
  // The last of the 101 requests finds exactly 100 active, the highest count at which an element
  // effect is still let in.
  for (int i = 0; i < 101; ++i) ParticleSpawnManager::ShowParticle(Type::StormExplosion, {0, 0, 0}, 1.0f);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 101) << "the request at exactly 100 active still passes";
  ParticleSpawnManager::ShowParticle(Type::HolyExplosion, {0, 0, 0}, 1.0f);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 101) << "beyond the cap: dropped";
  ParticleSpawnManager::ShowDeathParticle({0, 0, 0}, Death::Normal);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 102) << "death animations have no cap";

  StepSeconds(1.05);
  ASSERT_EQ(ParticleSpawnManager::ActiveCount(), 0);
  const size_t made = AllEffects().size();
  // The view ends at about x = 12.4, so 20 is well outside it.
  ParticleSpawnManager::ShowParticle(Type::Shatter, {20, 0, 0}, 1.0f);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 0) << "an effect off the screen is dropped";
  ParticleSpawnManager::ShowDeathParticle({20, 0, 0}, Death::Boss);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 1) << "a death animation off the screen still shows";
  // With the boss's death still showing, 51 effects are needed at once, fewer than the 102 active
  // earlier, so none should have to be made.
  for (int i = 0; i < 50; ++i) ParticleSpawnManager::ShowParticle(Type::Shatter, {0, 0, 0}, 1.0f);
  EXPECT_EQ(AllEffects().size(), made) << "the pool reuses what it made";
}

TEST_F(Run_Effects, PerformanceModeShowsNothing) {
  // Set after the fixture's manager has started, so its effects made ahead exist and must simply
  // stay asleep.
  InGameSettings::performanceMode = true;
  ParticleSpawnManager::ShowDeathParticle({0, 0, 0}, Death::Boss);
  ParticleSpawnManager::ShowParticle(Type::FireExplosion, {0, 0, 0}, 1.0f);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), 0);
  EXPECT_EQ(AllEffects().size(), kMadeAhead);
  for (Particle* p : AllEffects()) EXPECT_FALSE(p->gameObject().activeSelf());

  // The old manager goes first, with a frame to take effect, so that only the new one is there.
  // From here on effects no longer points to a live manager, and the new one is asked through
  // quiet.
  engine::Destroy(effects->gameObject());
  Step();
  auto& quiet = engine::GameObject::Create("ParticleSpawnManager").AddComponent<ParticleSpawnManager>();
  quiet.particlePrefab = &engine::Prefabs::Get(EffectTemplates::kParticle);
  // The manager starts in this frame, which is when it would otherwise fill its pool.
  Step();
  EXPECT_TRUE(quiet.GetComponentsInChildren<Particle>(true).empty()) << "a manager started in this mode makes none ahead";
}

// The effects are made, asleep, when the manager starts: a crowd's deaths up to that number
// make none during play.
TEST_F(Run_Effects, TheEffectsAreMadeBeforePlay) {
  ASSERT_EQ(AllEffects().size(), kMadeAhead);
  for (Particle* p : AllEffects()) EXPECT_FALSE(p->gameObject().activeSelf());
  // Death animations are used because they have no cap, so the loop can wake the whole pool
  // whatever its size.
  for (size_t i = 0; i < kMadeAhead; ++i) ParticleSpawnManager::ShowDeathParticle({0, 0, 0}, Death::Normal);
  EXPECT_EQ(ParticleSpawnManager::ActiveCount(), ParticleSpawnManager::kWarm);
  EXPECT_EQ(AllEffects().size(), kMadeAhead);
  ParticleSpawnManager::ShowDeathParticle({0, 0, 0}, Death::Normal);
  EXPECT_EQ(AllEffects().size(), kMadeAhead + 1) << "beyond them the pool grows";
}

TEST_F(Run_Effects, TheElementChildrenBurstSparksAndFadeTheirPicture) {
  ParticleSpawnManager::ShowParticle(Type::FireExplosion, {0, 0, 0}, 1.0f);
  Particle* p = Only();
  ASSERT_NE(p, nullptr);
  // The sparks and the picture sit on the same child, so both are fetched from it.
  engine::GameObject& fire = *p->Child(Type::FireExplosion);
  auto* sparks = fire.GetComponent<engine::ParticleSystem>();
  auto* picture = fire.GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(sparks, nullptr);
  ASSERT_NE(picture, nullptr);
  // Early enough for sparks to be alive, while the next wait brings the time to 0.7 seconds, by
  // which the picture must have faded.
  StepSeconds(0.2);
  EXPECT_GT(sparks->particleCount(), 0);
  EXPECT_EQ(sparks->looks.sprite, "Effects/Particles/HitSpark") << "sparks, not round dots";
  EXPECT_NE(picture->sprite(), nullptr);
  StepSeconds(0.5);
  EXPECT_NEAR(picture->color().a, 0.0f, 0.01f) << "faded out before the second is up";
}

TEST_F(Run_Effects, TheEffectContentLoadsCleanly) {
  // Exact counts, so adding or removing an effect sprite or look means changing these numbers too.
  EXPECT_EQ(engine::Resources::LoadAll<engine::Sprite>("Sprites/Effects").size(), 19u);
  EXPECT_EQ(engine::Resources::LoadAll<EffectLookData>("Run/Effects").size(), 9u);
  for (const EffectLookData* look : engine::Resources::LoadAll<EffectLookData>("Run/Effects")) {
    SCOPED_TRACE(look->path());
    const auto* controller = engine::AnimatorController::Find(look->controller);
    ASSERT_NE(controller, nullptr);
    for (const auto& state : controller->layers[0].states) {
      EXPECT_FALSE(state.loop) << state.name;
      // An animation may play as slowly as 0.9 of its normal speed, so its length is stretched by
      // that before the comparison. A state of 0.9 seconds then takes exactly 1 second, the
      // longest that still fits.
      EXPECT_LE(state.length / 0.9f, Particle::kShownFor) << state.name << " ends within the effect's second";
      for (const auto& frame : state.frames) EXPECT_FALSE(engine::Sprite::Find(frame.sprite).generated()) << frame.sprite;
    }
    // A look without sparks need not name a picture for them.
    if (look->sparkCount > 0) {
      EXPECT_FALSE(engine::Sprite::Find(look->sparkSprite).generated()) << "the sparks' picture " << look->sparkSprite;
    }
  }
  // Kept last so that it sees whatever the loading above has logged; an entry of any kind fails
  // the test.
  for (const auto& e : log().entries()) ADD_FAILURE() << e.message;
}

TEST_F(Run_Effects, ATrailOutlivesItsSpellAndAShadowLandsFlipped) {
  auto& spell = engine::GameObject::Create("Spell");
  spell.transform().SetPosition({2, 3, 0});
  spell.transform().SetLocalScale({2, 2, 2});
  auto& trailGo = engine::GameObject::Create("Trail", &spell.transform());
  // The spell's scale of 2 doubles this offset, so the trail stands at x = 2 + 0.5 x 2 = 3.
  trailGo.transform().SetLocalPosition({0.5f, 0, 0});
  auto& trail = trailGo.AddComponent<engine::ParticleSystem>();
  trailGo.AddComponent<KeepParticleAfterDestroy>().Init(trail);
  engine::Destroy(spell);
  Step();
  // Must stop the test on failure, because the checks below go on using references to the trail.
  ASSERT_FALSE(trailGo.destroyQueued());
  EXPECT_EQ(trailGo.transform().parent(), nullptr);
  EXPECT_EQ(trailGo.transform().position(), Vector3(3, 3, 0)) << "where it was";
  EXPECT_EQ(trailGo.transform().localScale(), Vector3(1, 1, 1)) << "its own scale, not its spell's";
  // No new particles are sent out, so those already in the air can fade during the second the
  // trail has left.
  EXPECT_EQ(trail.emission.rateOverTime, 0.0f);
  // This reference turns null when the object is destroyed, so it can still be tested after the
  // wait, when trailGo may no longer be used.
  engine::Ref<engine::GameObject> kept = &trailGo;
  StepSeconds(1.05);
  EXPECT_FALSE(kept) << "gone after a second";

  auto& thrown = engine::GameObject::Create("Thrown");
  auto& shadowGo = engine::GameObject::Create("Shadow", &thrown.transform());
  shadowGo.transform().SetLocalPosition({0, -0.6f, 0.5f});
  shadowGo.AddComponent<engine::SpriteRenderer>();
  auto& shadow = shadowGo.AddComponent<SpellShadow>();
  thrown.transform().SetPosition({5, 5, 0});
  thrown.transform().SetRotation(90.0f);
  // The shadow corrects its place during the frame. Left to its parent's quarter turn, the offset
  // (0, -0.6) would swing to the side and put it at (5.6, 5) instead of (5, 4.4).
  Step();
  EXPECT_NEAR(shadowGo.transform().position().x, 5.0f, 1e-4f) << "under the spell, not turned with it";
  EXPECT_NEAR(shadowGo.transform().position().y, 4.4f, 1e-4f);
  EXPECT_NEAR(shadowGo.transform().rotation(), 90.0f, 1e-3f);
  // Takes effect at once, with no frame between: the shadow goes from 0.6 below the spell to 0.15
  // above its centre, loses the turn and is flipped.
  shadow.SetOnGround();
  EXPECT_NEAR(shadowGo.transform().position().y, 5.15f, 1e-4f);
  EXPECT_NEAR(shadowGo.transform().rotation(), 0.0f, 1e-3f);
  EXPECT_TRUE(shadow.sr->flipY());
  shadow.RemoveFromGround();
  EXPECT_FALSE(shadow.sr->flipY());
}

}  // namespace
