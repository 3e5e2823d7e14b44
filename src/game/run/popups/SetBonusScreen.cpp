#include "game/run/popups/SetBonusScreen.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/UIExtentions.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SpellTypeData.h"

using engine::Ease;
using engine::Tweens;

void SetBonusScreen::ShowCard(const SetBonus& setBonus) {
  SetBonusScreen* s = inst.get();
  if (!s) return;
  s->pending_.push_back(&setBonus);
  if (s->busy_++ == 0) s->StartCoroutine(s->Play());
}

void SetBonusScreen::Fill(const SetBonus& setBonus) {
  for (engine::Image* image : {setBonusImage.get(), setBonusWhiteImage.get()}) {
    if (!image) continue;
    image->ShowPicture(setBonus.card);
    UIExtentions::CenterSpriteOnPivotXAndY(*image);
  }
  if (engine::Image* s = stripes.get()) s->color = setBonus.color;
  if (engine::Text* q = quote.get()) q->text = setBonus.quote;
  if (engine::Text* t = title.get()) t->text = setBonus.name();
  // A bonus of many types (the six elements) shows none: its card speaks for it.
  const bool fewTypes = setBonus.spellTypes.size() <= 2;
  for (size_t i = 0; i < emblems.size(); ++i) {
    engine::Image* e = emblems[i].get();
    if (!e) continue;
    const SpellTypeData* type = fewTypes && i < setBonus.spellTypes.size() ? setBonus.spellTypes[i].get() : nullptr;
    e->gameObject().SetActive(type != nullptr);
    if (type) e->ShowPicture("Skills/" + type->name() + "TalentIcon");
  }
}

engine::Routine SetBonusScreen::Play() {
  while (!pending_.empty()) {
    const SetBonus* bonus = pending_.front();
    pending_.pop_front();
    Fill(*bonus);
    // Bonuses are granted while the level-up screen pauses the run: wait until it runs again.
    auto running = [] { return engine::Time::deltaTime() > 0.0f; };
    co_await engine::WaitUntil(running);
    ++shows;
    if (!images || !quote || !rt || !stripesRt || !rtScaler || !setBonusImage || !setBonusWhiteImage) {
      --busy_;  // a screen without its card (a bare test scene) only counts
      continue;
    }
    if (engine::GameObject* a = all.get()) a->SetActive(true);
    images->SetAlpha(0.0f);
    setBonusWhiteImage->color = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    rtScaler->transform().SetLocalScale({kRestScale, kRestScale, 1.0f});
    rtScaler->SetAnchoredPosition({0.0f, 60.0f});
    setBonusImage->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    rt->SetAnchoredPosition({0.0f, startY - 100.0f});
    stripesRt->SetAnchoredPosition({kStripesStartX, 60.0f});
    quote->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    if (title) title->color.a = 0.0f;

    // In: the pieces fade, the stripes slide under and the card rises.
    Tweens::Fade(*images, 1.0f, 0.2f).SetUnscaled(true);
    Tweens::AnchorPosX(*stripesRt, 0.0f, 0.15f).SetDelay(0.2f).SetUnscaled(true);
    Tweens::AnchorPosY(*rt, startY, 0.35f).SetEase(Ease::OutSine).SetUnscaled(true);
    co_await engine::WaitForSecondsRealtime(0.35f);

    // Landing: a shake and a flash of the white copy from black to white over game time.
    Tweens::ShakePosition(rt->transform(), 1.0f, 7.0f, 10, 90.0f, false, true).SetUnscaled(true);
    for (float t = 0.0f; t < kFlashSeconds; t += engine::Time::deltaTime()) {
      const float grey = std::round(255.0f * t / kFlashSeconds) / 255.0f;
      setBonusWhiteImage->color = engine::Color(grey, grey, grey, 1.0f);
      co_await engine::NextFrame();
    }
    setBonusWhiteImage->color = engine::Color::white();

    // The quote, the art and the scale come in; the card then grows slowly.
    Tweens::Fade(*quote, 1.0f, 1.0f).SetUnscaled(true);
    if (title) Tweens::Fade(*title, 1.0f, 0.5f).SetUnscaled(true);
    Tweens::Fade(*setBonusImage, 1.0f, 0.5f).SetUnscaled(true);
    Tweens::Scale(rtScaler->transform(), 1.0f, 0.35f).SetUnscaled(true).OnComplete([scaler = rtScaler] {
      if (engine::RectTransform* r = scaler.get()) Tweens::Scale(r->transform(), 1.1f, 2.0f).SetUnscaled(true);
    });
    co_await engine::WaitForSecondsRealtime(2.35f);

    // Out to the right, stripes last, then hide.
    Tweens::AnchorPosX(*rtScaler, kOffX, 0.35f).SetDelay(0.35f).SetEase(Ease::InCubic).SetUnscaled(true);
    Tweens::AnchorPosX(*stripesRt, kOffX, 0.45f).SetDelay(0.4f).SetEase(Ease::InCubic).SetUnscaled(true);
    Tweens::Fade(*images, 0.0f, 0.25f).SetDelay(0.4f).SetUnscaled(true);
    Tweens::Fade(*quote, 0.0f, 0.5f).SetDelay(0.15f).SetUnscaled(true);
    if (title) Tweens::Fade(*title, 0.0f, 0.5f).SetDelay(0.15f).SetUnscaled(true);
    co_await engine::WaitForSecondsRealtime(0.85f);
    if (engine::GameObject* a = all.get()) a->SetActive(false);
    --busy_;
  }
}
