/*
 * Checks the floating damage numbers and texts: what they say, when they are refused, how they
 * fade and how they return to the pool. Requests go through the spawner's static calls, and the
 * tests look at its active count and at the text objects below it. A text is in use while its
 * fadeTimer is above zero; once that runs out it is parked and kept for a later request. The
 * fixture's camera sets the view that decides whether a request is shown at all.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "EffectsFixture.h"

namespace {

using engine::Color32;
using engine::Vector3;

class Run_DamageText : public run_testing::EffectsTest {};

TEST_F(Run_DamageText, NumbersRoundHalvesToEvenAndBigOnesUseTheSmallerFont) {
  struct Case {
    float damage;
    const char* text;  // nullptr: nothing shown
    float fontSize;
  };
  // Positive damage never reads as less than 1, so 0.4 gives "1". The font follows the raw value,
  // not the printed one: 999 and 999.4 both print "999", but the second is above 999 and gets size
  // 4.
  const Case cases[] = {
      {0.0f, nullptr, 0}, {-3.0f, nullptr, 0}, {0.4f, "1", 5},   {2.5f, "2", 5},        {3.5f, "4", 5},
      {999.0f, "999", 5}, {999.4f, "999", 4},  {1000.0f, "1000", 4}, {123456.5f, "123456", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    const int before = DamageTextSpawner::ActiveCount();
    DamageTextSpawner::ShowDamageText(c.damage, {1, 1, 0}, Color32(255, 255, 255, 255));
    if (!c.text) {
      EXPECT_EQ(DamageTextSpawner::ActiveCount(), before) << "handed straight back";
      continue;
    }
    ASSERT_EQ(DamageTextSpawner::ActiveCount(), before + 1);
    DamageText* shown = nullptr;
    for (DamageText* t : Fading()) {
      // No frame passes between the cases, so earlier texts are still at full time, and "999"
      // matches twice. The last match is kept, which relies on newer texts coming later among the
      // spawner's children.
      if (t->fadeTimer == 1.0f && t->text->text == c.text) shown = t;
    }
    ASSERT_NE(shown, nullptr) << c.text;
    EXPECT_EQ(shown->text->fontSize, c.fontSize);
    EXPECT_EQ(shown->fadeSpeed, 2.5f);
  }
}

TEST_F(Run_DamageText, OrdinaryNumbersStopAboveThreeHundredButCritsAndTextsGoOn) {
  // The last of the 301 requests finds exactly 300 active, the highest count that still lets an
  // ordinary number in.
  for (int i = 0; i < 301; ++i) DamageTextSpawner::ShowDamageText(10.0f, {0, 0, 0}, Color32(255, 0, 0, 255));
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 301) << "the request at exactly 300 active still passes";
  DamageTextSpawner::ShowDamageText(10.0f, {0, 0, 0}, Color32(255, 0, 0, 255), 1.5f);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 301) << "an ordinary number beyond the cap is dropped";
  DamageTextSpawner::ShowDamageTextCrit(50.0f, {0, 0, 0}, 2.0f, Color32(255, 255, 0, 255));
  DamageTextSpawner::ShowStringText("IMMUNE", {0, 0, 0}, Color32(255, 255, 255, 255), 1.0f);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 303) << "a critical number and a text are never lost to the cap";

  // Long enough for the slowest kind here, the plain text, which lasts a full second.
  StepSeconds(1.1);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0) << "all faded and back in the pool";
  const size_t made = AllTexts().size();
  // 301 ordinary numbers, one critical and one text were active together, so each needed an object
  // of its own.
  EXPECT_EQ(made, 303u);
  for (int i = 0; i < 50; ++i) DamageTextSpawner::ShowDamageText(7.0f, {0, 0, 0}, Color32(255, 0, 0, 255));
  EXPECT_EQ(AllTexts().size(), made) << "texts are reused, not made anew";
}

TEST_F(Run_DamageText, TheSettingAndTheViewGateEveryKind) {
  auto showAll = [](Vector3 at) {
    DamageTextSpawner::ShowDamageText(10.0f, at, engine::Color::red());
    DamageTextSpawner::ShowDamageTextCrit(10.0f, at, 2.0f, engine::Color::yellow());
    DamageTextSpawner::ShowStringText("+5%", at, engine::Color::white(), 1.0f);
  };
  InGameSettings::showDamageText = false;
  showAll({0, 0, 0});
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0) << "setting off: nothing at all";
  InGameSettings::showDamageText = true;

  // The view reaches about 12.4 units to each side and 7 up and down, so 13 and -7.5 both lie just
  // outside.
  showAll({13.0f, 0, 0});   // right of the screen
  showAll({0, -7.5f, 0});   // below it
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0) << "outside the view: nothing";
  showAll({12.0f, 6.9f, 0});  // just inside the corner
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 3);

  texts->gameObject().SetActive(false);
  engine::Destroy(texts->gameObject());
  // Destroy takes effect with the frame, so the spawner is gone only after this step. The three
  // texts shown before must not linger in the count either.
  Step();
  showAll({0, 0, 0});  // no spawner: silently nothing
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0);
}

TEST_F(Run_DamageText, WithoutATemplateNothingShowsAndTheFaultIsLoggedOnce) {
  texts->textPrefab = nullptr;
  // Keeps the expected error out of the test's output; the log still records it for the checks
  // below.
  engine::Debug::SetEcho(false);
  for (int i = 0; i < 3; ++i) DamageTextSpawner::ShowDamageText(10.0f, {0, 0, 0}, engine::Color::red());
  engine::Debug::SetEcho(true);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0);
  ASSERT_EQ(log().Count(engine::LogType::Error), 1);
  EXPECT_TRUE(log().Contains("DamageTextSpawner: no template", engine::LogType::Error));
}

TEST_F(Run_DamageText, ANumberRisesFadesAndParksInScaledTime) {
  // A fixed seed makes the jitter and the drift direction the same on each run.
  engine::Random::InitState(3);
  DamageTextSpawner::ShowDamageText(42.0f, {2, 1, 0}, engine::Color(1.0f, 0.5f, 0.0f, 1.0f), 1.5f);
  ASSERT_EQ(Fading().size(), 1u);
  DamageText& t = *Fading()[0];
  // The green channel is 0.5 x 255 = 127.5, which becomes 128.
  EXPECT_EQ(t.color, Color32(255, 128, 0, 255)) << "float colours go to 8-bit channels";
  EXPECT_EQ(t.transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
  const Vector3 start = t.fadePos;
  EXPECT_NEAR((engine::Vector2{start.x, start.y} - engine::Vector2{2, 1}).magnitude(), 0.5f, 1e-4f) << "jittered by 0.5";
  EXPECT_GE(t.fadeDir, -1.0f);
  EXPECT_LE(t.fadeDir, 1.0f);

  Step();
  EXPECT_NEAR(t.text->color.a, 1.0f, 1e-6f) << "opaque as the fade begins";
  StepSeconds(0.3);  // the last frame drew at u = 18 x 2.5 / 60 = 0.75: alpha 255 - 250 x 0.75^4
  // 0.75^4 is about 0.316, so alpha is 255 - 79.1 = 175.9, cut down to 175. lround only undoes the
  // division by 255.
  EXPECT_EQ(static_cast<int>(std::lround(t.text->color.a * 255.0f)), 175);
  EXPECT_GT(t.transform().position().y, start.y + 1.2f) << "fast at first: most of the rise is done";
  EXPECT_EQ(t.text->color.r, 1.0f) << "the hue stays";

  engine::Time::SetTimeScale(0.0f);
  const float frozen = t.fadeTimer;
  StepSeconds(1.0);
  EXPECT_EQ(t.fadeTimer, frozen) << "paused: the number waits";
  engine::Time::SetTimeScale(1.0f);
  // 19 frames have taken 19 x 2.5 / 60 = 0.79 off the timer. The remaining 0.21 needs five more
  // frames, which 0.11 seconds covers.
  StepSeconds(0.11);
  EXPECT_LE(t.fadeTimer, 0.0f);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0);
  EXPECT_EQ(t.transform().position(), DamageTextSpawner::kParked) << "parked out of sight, still active";
  EXPECT_TRUE(t.gameObject().activeSelf());
  EXPECT_FALSE(t.text->enabled()) << "a parked text draws nothing";
  // The pool holds only this one text, so the request must take it again and t still refers to the
  // text shown.
  DamageTextSpawner::ShowDamageText(5.0f, {0, 0, 0}, engine::Color::white());
  EXPECT_TRUE(t.text->enabled()) << "taken again, it shows";
}

TEST_F(Run_DamageText, ATextSitsExactlyWhereAskedAndLastsASecond) {
  DamageTextSpawner::ShowStringText("<color=#FFD447>BLESSED</color>", {-3, 2, 0}, Color32(255, 255, 255, 255), 2.0f);
  ASSERT_EQ(Fading().size(), 1u);
  DamageText& t = *Fading()[0];
  // Unlike a damage number, a text gets no jitter, so the position can be compared exactly.
  EXPECT_EQ(t.fadePos, Vector3(-3, 2, 0));
  EXPECT_EQ(t.fadeSpeed, 1.0f);
  EXPECT_EQ(t.text->text, "<color=#FFD447>BLESSED</color>");
  StepSeconds(0.9);
  EXPECT_GT(t.fadeTimer, 0.0f);
  // 0.9 + 0.15 = 1.05 seconds, just past the end at a fade speed of 1.
  StepSeconds(0.15);
  EXPECT_EQ(DamageTextSpawner::ActiveCount(), 0);
}

}  // namespace
