/*
 * Slides and fades a label with paired position and alpha tweens. Show records the resting height,
 * and Close sinks relative to that recorded value.
 */
#include "game/shell/ui/InfoText.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Ease;
using engine::Tweens;

namespace {
constexpr float kDrop = 150.0f;
}

void InfoText::SetText(std::string value) {
  if (auto* t = text.get()) t->text = std::move(value);
}

void InfoText::Show() {
  engine::RectTransform* r = rt.get();
  engine::CanvasGroup* g = group.get();
  if (!r || !g) return;
  // Taken once only: a later Show can begin while the label is sunk or moving, and a height read
  // then would shift its resting place.
  if (!hasStartY) {
    startY = r->anchoredPosition().y;
    hasStartY = true;
  }
  // A close still fading out would hide the label once this has shown it.
  Tweens::Kill(*r);
  Tweens::Kill(*g);
  r->SetAnchoredPosition({r->anchoredPosition().x, startY - kDrop});
  g->SetAlpha(0.0f);
  Tweens::AnchorPosY(*r, startY, 0.25f).SetEase(Ease::InOutSine);
  Tweens::Fade(*g, 1.0f, 0.25f).SetEase(Ease::InOutSine);
  gameObject().SetActive(true);
}

void InfoText::Close() {
  if (playCloseSound) playCloseSound();
  engine::RectTransform* r = rt.get();
  engine::CanvasGroup* g = group.get();
  if (!r || !g) return;
  // Stops a rise still under way, which would pull against the sinking.
  Tweens::Kill(*r);
  Tweens::Kill(*g);
  Tweens::AnchorPosY(*r, startY - kDrop, 0.15f).SetEase(Ease::InOutSine);
  // The object may be gone when the fade ends, so the callback tests a Ref.
  engine::Ref<engine::GameObject> self(&gameObject());
  Tweens::Fade(*g, 0.0f, 0.15f).SetEase(Ease::InOutSine).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}
