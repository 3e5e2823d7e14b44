/*
 * Fills and animates the end screen. After a win, a slow-motion zoom ends in a callback to the
 * manager; ShowEndScreen later fills the fields and starts the entry animation, whose end tells
 * the manager to begin the count-up that feeds UpdateXPBar. The normal level's view adds the arena
 * offer and a list of factors revealed one by one, the endless view a score. Movement and waits
 * here run on real time, because the game's time scale is slowed or 0 meanwhile.
 */
#include "game/run/endscreen/EndscreenUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/heroes/Character.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/helpers/NewMath.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/startup/OnGameLoadIn.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/shell/ui/UIExtentions.h"

namespace EndscreenComponents {

using engine::Ease;
using engine::Tweens;

// --- entry animation and win zoom ----------------------------------------------------------

void Animations::Animate(std::function<void()> onArrived) {
  // Game time stands still from here on, so each tween below is set to unscaled; a scaled one
  // would not advance and onArrived would never come.
  TimeScaleManager::SetTimeScale(0.0f, "EndScreen");
  if (engine::GameObject* s = screen.get()) s->SetActive(true);
  engine::CanvasGroup* head = bigText.get();
  engine::RectTransform* bodyRt = body.get();
  engine::RectTransform* buttonRt = button.get();
  // Without one of the three main parts there is nothing to animate, but arrival is still
  // reported, since the count-up starts from it.
  if (!head || !bodyRt || !buttonRt) {
    if (onArrived) onArrived();
    return;
  }
  engine::RectTransform& headRt = engine::RectTransform::Of(head->gameObject());
  // The resting positions must be read before the parts are moved to their starting places; the
  // tweens bring them back to exactly these values.
  const float headY = headRt.anchoredPosition().y;
  const float bodyY = bodyRt->anchoredPosition().y;
  const float buttonY = buttonRt->anchoredPosition().y;
  headRt.SetAnchoredPosition({0.0f, 0.0f});
  headRt.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
  bodyRt->SetAnchoredPosition({bodyRt->anchoredPosition().x, bodyY - kBodyDrop});
  buttonRt->SetAnchoredPosition({buttonRt->anchoredPosition().x, buttonY - kBodyDrop});
  if (engine::RectTransform* t = token.get()) t->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
  if (engine::CanvasGroup* g = tokenGroup.get()) g->SetAlpha(0.0f);
  if (engine::CanvasGroup* b = black.get()) {
    b->SetAlpha(0.0f);
    Tweens::Fade(*b, 1.0f, 1.0f).SetUnscaled(true);
  }
  head->SetAlpha(0.0f);
  Tweens::Fade(*head, 1.0f, 0.25f).SetUnscaled(true);
  // The callback runs a second later, when this method has long returned, so it copies testable
  // references and the three heights instead of keeping raw pointers.
  engine::Ref<engine::RectTransform> headRef(&headRt), bodyRef(bodyRt), buttonRef(buttonRt);
  engine::Ref<engine::AudioSource> woosh = wooshSound;
  engine::Ref<engine::CanvasGroup> tokens = tokenGroup;
  engine::Ref<engine::RectTransform> tokenRt = token;
  Tweens::Scale(headRt.transform(), 1.0f, 1.0f).SetEase(Ease::OutExpo).SetUnscaled(true).OnComplete([=] {
    if (engine::AudioSource* w = woosh.get()) w->Play();
    if (auto* h = headRef.get()) Tweens::AnchorPosY(*h, headY, 1.0f).SetEase(Ease::OutExpo).SetUnscaled(true);
    if (auto* b = bodyRef.get()) Tweens::AnchorPosY(*b, bodyY, 1.0f).SetEase(Ease::OutExpo).SetDelay(0.15f).SetUnscaled(true);
    // Arrival hangs on the button because it lands last of the three: 0.6 s of delay and 1 s of
    // movement after the headline's first second, about 2.6 s in total. The tokens appear slightly
    // later and do not hold up the count. If the button is gone by now, arrival is reported at
    // once.
    if (auto* b = buttonRef.get()) {
      Tweens::AnchorPosY(*b, buttonY, 1.0f).SetEase(Ease::OutExpo).SetDelay(0.6f).SetUnscaled(true).OnComplete(onArrived);
    } else if (onArrived) {
      onArrived();
    }
    if (auto* g = tokens.get()) Tweens::Fade(*g, 1.0f, 0.4f).SetDelay(1.5f).SetUnscaled(true);
    if (auto* t = tokenRt.get()) Tweens::Scale(t->transform(), 1.0f, 0.6f).SetEase(Ease::OutBack).SetDelay(1.5f).SetUnscaled(true);
  });
}

engine::Routine Animations::ZoomInSlowMo(std::function<void()> callback) {
  TimeScaleManager::SetTimeScale(kSlowMo, "BossSlowMo");
  engine::Ref<engine::Camera> cam = OnGameLoadIn::MainCamera;
  // Without a camera the start equals the target size; the loop still runs its time, so the
  // callback comes as late as usual.
  const float start = cam ? cam->orthographicSize() : kWinZoomSize;
  float t = 0.0f;
  while (t < 1.0f) {
    if (engine::Camera* c = cam.get()) c->SetOrthographicSize(NewMath::InverseCube(start, kWinZoomSize, t, 1.5f));
    // Half a unit per real second makes the zoom last about two seconds; scaled time would stretch
    // it by the slow motion set above.
    t += 0.5f * engine::Time::unscaledDeltaTime();
    co_await engine::NextFrame();
  }
  // Normal speed returns before the callback, because the callback may stop time again for the
  // arena offer or the end screen.
  TimeScaleManager::SetTimeScale(1.0f, "BossSlowMo");
  if (callback) callback();
}

// --- the screen ------------------------------------------------------------------------------

void UI::PlayEndSound(bool won) {
  std::string clip = won ? victoryClip : defeatClip;
  if (won && InGameMageTowerManager::Colosseum()) clip = colosseumClip;
  if (engine::AudioSource* s = victoryDefeatSound.get()) {
    s->SetClip(clip);
    s->Play();
  }
  if (engine::AudioSource* s = explosionSound.get()) s->Play();
}

void UI::AnimateOnWin(std::function<void()> callback) { StartCoroutine(Animations::ZoomInSlowMo(std::move(callback))); }

void UI::ShowEndScreen(bool hasWon, const Character* hero, int coins) {
  SetUiDataSpecific(hasWon);
  // The view keeps its own level number from here and UpdateXPBar counts it up, so it must start
  // from the level before any experience is granted.
  currentLevel = hero ? hero->Level() : 0;
  if (engine::Text* t = currentLevelText.get()) t->text = "Lvl.\n<size=22>" + std::to_string(currentLevel);
  if (engine::Image* picture = characterImage.get()) {
    // The hero's picture belongs to a win; after a loss, or without a hero, it is hidden and its
    // sprite left alone.
    picture->gameObject().SetActive(hasWon && hero);
    if (hasWon && hero) {
      picture->sprite = hero->characterSprite;
      UIExtentions::CenterSpriteOnPivotXAndY(*picture);
      engine::RectTransform::Of(picture->gameObject()).SetAnchoredPosition({300.0f, -500.0f});
    }
  }
  if (engine::Text* t = amountText.get()) t->text = "0";
  if (engine::RectTransform* bar = expMask.get()) {
    const float need = hero ? hero->ExperienceToLevelUp() : 0.0f;
    // The division is guarded because the needed experience may be 0; 30 of 120 fills a quarter of
    // kXpBarWidth.
    const float fraction = hero && need > 0.0f ? hero->Experience() / need : 0.0f;
    bar->SetSizeDelta({kXpBarWidth * fraction, kXpBarHeight});
  }
  if (engine::Text* t = coinsGained.get()) t->text = "+" + std::to_string(coins);
  if (engine::GameObject* c = coin.get()) c->SetActive(coins > 0);
  // Captures nothing and looks the manager up when the animation ends, so it does nothing if there
  // is none by then.
  animations.Animate([] {
    if (EndscreenManager* m = EndscreenManager::inst.get()) m->OnAnimationComplete();
  });
}

// percent is a fraction of the bar's width, 1.0 being full. Each call with hasLeveled raises the
// shown level by exactly one, so the caller has to report level by level.
void UI::UpdateXPBar(float currentExpAmount, float percent, bool hasLeveled) {
  if (engine::Text* t = amountText.get()) t->text = UIExtentions::TEMPToResourceText(currentExpAmount);
  if (hasLeveled) {
    if (engine::AudioSource* s = levelUpSound.get()) s->Play();
    ++currentLevel;
    if (engine::Text* t = currentLevelText.get()) t->text = "Lvl.\n<size=22>" + std::to_string(currentLevel);
    if (engine::Animator* label = levelUpText.get()) {
      label->gameObject().SetActive(true);
      label->Play("Show", 0, 0.0f);
    }
  }
  if (engine::RectTransform* bar = expMask.get()) bar->SetSizeDelta({kXpBarWidth * percent, kXpBarHeight});
}

std::string UI::ModText(float mod, const std::string& text, bool percent, const std::string& extra) {
  // Only the part above 1 is shown: a first win factor of 2.0 reads "First Win: +100%". The extra
  // text is used in this form alone.
  if (percent) return text + ": +" + UIExtentions::NoDecimal((mod - 1.0f) * 100.0f) + "%" + extra;
  char buf[32];
  // Larger factors get two fixed decimals, so 1.5 reads "x1.50". Up to 1.1 the short form keeps
  // finer digits that rounding would hide: 1.025 stays "x1.025".
  if (mod > 1.1f) {
    std::snprintf(buf, sizeof buf, "%.2f", mod);
  } else {
    std::snprintf(buf, sizeof buf, "%g", mod);
  }
  return text + ": x" + buf;
}

// The result says whether a line became visible, which ShowMods uses to decide on a pause. Factors
// of 1 or less hide their line, and so does NaN because of the negated test; an index without a
// text gives false.
bool UI::SetModText(float mod, int index, const std::string& text, bool percent, const std::string& extra) {
  if (index < 0 || index >= static_cast<int>(modTexts.size())) return false;
  engine::Text* line = modTexts[static_cast<size_t>(index)].get();
  if (!line) return false;
  if (!(mod > 1.0f)) {
    line->gameObject().SetActive(false);
    return false;
  }
  line->text = ModText(mod, text, percent, extra);
  line->gameObject().SetActive(true);
  return true;
}

// --- normal level ----------------------------------------------------------------------------

void UIBaseGame::SetUiDataSpecific(bool hasWon) {
  if (engine::Image* i = victory_defeatImage.get()) i->sprite = hasWon ? victorySprite : defeatSprite;
  if (engine::Image* i = backgroundFrontImage.get()) i->sprite = hasWon ? backgroundFrontVictory : backgroundFrontDefeat;
  if (engine::Text* t = headline.get()) t->text = hasWon ? "Victory" : "Defeat";
}

void UIBaseGame::ShowColosseum() {
  // This stop has a name of its own, apart from the end screen's, and DeclineColosseum lifts it by
  // that name.
  TimeScaleManager::SetTimeScale(0.0f, "Colosseum");
  if (engine::Text* t = heroName.get()) t->text = EndscreenManager::HeroName();
  engine::CanvasGroup* invite = colosseumInvite.get();
  if (!invite) return;
  invite->gameObject().SetActive(true);
  engine::Ref<engine::RectTransform> letterRef = letter;
  engine::Ref<engine::CanvasGroup> enter = enterButton;
  // The steps follow each other: the invitation comes in, the letter slides to its place in 0.75
  // s, then the enter button fades in. The references are copied because these callbacks outlive
  // the call.
  UIAnimator::AnimateUIIn(*invite, 0.0f, [letterRef, enter] {
    auto showEnter = [enter] {
      if (engine::CanvasGroup* e = enter.get()) {
        e->gameObject().SetActive(true);
        e->SetAlpha(0.0f);
        // The id lets AcceptColosseum stop this fade when the button is pressed before it has
        // finished.
        Tweens::Fade(*e, 1.0f, 0.5f).SetEase(Ease::InOutQuad).SetUnscaled(true).SetId("AcceptButton");
      }
    };
    if (engine::RectTransform* l = letterRef.get()) {
      Tweens::AnchorPosY(*l, 145.0f, 0.75f).SetEase(Ease::InOutQuart).SetUnscaled(true).OnComplete(showEnter);
    } else {
      // Without a letter the button must still appear, or the offer could not be accepted.
      showEnter();
    }
  });
}

void UIBaseGame::HideColosseum() {
  engine::CanvasGroup* invite = colosseumInvite.get();
  if (!invite) return;
  engine::Ref<engine::CanvasGroup> ref(invite);
  // The object is switched off only after the fade-out, as doing it earlier would cut the
  // animation short.
  UIAnimator::AnimateUIOut(*invite, 0.0f, [ref] {
    if (engine::CanvasGroup* g = ref.get()) g->gameObject().SetActive(false);
  });
}

// Reveals the factors that apply, one after the other, while the manager's count-up runs beside
// it. The list's order is also the order of the text slots, so the two have to match. The streak
// line gains " (max)" at 2.0, which a streak of 10 reaches.
engine::Routine UIBaseGame::ShowMods(float levelBonus, float castle, float prestiege, float winStreak, float firstWin,
                                     float levelBounty, float heroBounty, float hardMode, bool) {
  struct Line {
    float mod;
    const char* text;
    bool percent;
    std::string extra;
  };
  const Line lines[] = {
      {firstWin, "First Win", true, ""},
      {winStreak, "Win Streak", true, winStreak >= 2.0f ? " (max)" : ""},
      {prestiege, "Prestige", false, ""},
      {castle, "Castle Bonus", false, ""},
      {levelBonus, "Level Bonus", false, ""},
      {levelBounty, "Level Bounty", false, ""},
      {heroBounty, "Hero Bounty", false, ""},
      {hardMode, "Hard Mode", false, ""},
  };
  int index = 0;
  for (const Line& line : lines) {
    // The index moves on for hidden lines too, so each factor keeps its slot: the win streak uses
    // slot 1 even without a first win. Only a line that was shown costs the half second, counted
    // in real time since the game is stopped.
    if (SetModText(line.mod, index++, line.text, line.percent, line.extra)) {
      co_await engine::WaitForSecondsRealtime(0.5f);
    }
  }
}

// --- endless ---------------------------------------------------------------------------------

void UIEndless::SetUiDataSpecific(bool hasWon) {
  // ShowEndScreen calls this before it fills the shared fields. The banner's sprites are named
  // here directly, whereas the normal level's view takes them from its members.
  if (engine::Text* t = headline.get()) t->text = hasWon ? "Victory" : "Defeat";
  if (engine::Image* i = banner.get()) i->sprite = hasWon ? "UI/Victory" : "UI/Defeat";
  if (engine::Text* t = scoreText.get()) t->text = "Score: " + UIExtentions::NoDecimal(CalculateScore());
}

}  // namespace EndscreenComponents
