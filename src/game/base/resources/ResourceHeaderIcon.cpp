/*
 * Fills one counter's labels and runs its two animations as coroutines. A change stops whatever is
 * running, then starts the fade of the change label and the delayed pulse of the icon together.
 * Both check their object again after every wait, since it may be gone by the time they resume.
 */
#include "game/base/resources/ResourceHeaderIcon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/ui/UIExtentions.h"

namespace Base {

namespace {
float SmoothStep(float t) { return t * t * (3.0f - 2.0f * t); }
}  // namespace

bool ResourceHeaderIcon::shown() const { return gameObject().activeSelf(); }

void ResourceHeaderIcon::SetAmount(float amount) {
  gameObject().SetActive(amount >= 1.0f);
  if (auto* t = amountText.get()) t->text = UIExtentions::TEMPToResourceText(amount);
}

void ResourceHeaderIcon::ChangeAmount(float amount) {
  // A counter holding less than 1 is inactive and drops the change, as does one under an inactive
  // parent.
  if (!shown() || !gameObject().activeInHierarchy()) return;
  if (auto* t = gainedAmount.get()) {
    t->text = amount > 0 ? "+" + UIExtentions::TEMPToResourceText(amount) : UIExtentions::TEMPToResourceText(amount);
  }
  StopAllCoroutines();
  // A pulse stopped midway would leave the icon enlarged, so its size is reset before the next
  // one.
  if (auto* i = icon.get()) i->transform().SetLocalScale({1, 1, 1});
  StartCoroutine(Fade());
  StartCoroutine(Pulse());
}

engine::Routine ResourceHeaderIcon::Fade() {
  engine::Text* label = gainedAmount.get();
  if (!label) co_return;
  label->gameObject().SetActive(true);
  for (float t = kFadeTime; t > 0.0f; t -= engine::Time::deltaTime()) {
    if (!gainedAmount) co_return;
    label->color = engine::Color(1, 1, 1, t / kFadeTime);
    co_await engine::NextFrame();
  }
  if (gainedAmount) label->gameObject().SetActive(false);
}

engine::Routine ResourceHeaderIcon::Pulse() {
  co_await engine::WaitForSeconds(kPulseDelay);
  // Up to the top and back down, each half at the same pace.
  for (int half = 0; half < 2; ++half) {
    for (float t = 0.0f; t < 1.0f;) {
      t = std::min(1.0f, t + engine::Time::deltaTime() * kPulseSpeed);
      // The second half feeds SmoothStep 1 - t, so it retraces the first. Halfway up it gives 0.5
      // and a scale of 1.1; the top is 1.2. At speed 5 each half lasts about 0.2 seconds.
      const float s = 1.0f + kPulseGrowth * SmoothStep(half == 0 ? t : 1.0f - t);
      if (!icon) co_return;
      icon->transform().SetLocalScale({s, s, 1});
      co_await engine::NextFrame();
    }
  }
}

}  // namespace Base
