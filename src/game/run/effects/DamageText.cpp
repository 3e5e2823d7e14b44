/*
 * Init and InitText place and colour the text through Show, then SetFade starts a timer that
 * Update runs from 1 down to 0, moving and fading the text on the way. At the end `onRemove` hands
 * the text back, and Update idles until the next fade. SetFade has to follow Show, because it
 * takes the current position as the start of the rise.
 */
#include "game/run/effects/DamageText.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/helpers/NewMath.h"

namespace {
constexpr float kJitter = 0.5f;
constexpr float kRise = 1.5f;
constexpr float kEaseDegree = 1.5f;
}  // namespace

void DamageText::Awake() {
  if (!text) text = GetComponent<engine::TextRenderer>();
}

std::string DamageText::NumberText(float damage) {
  if (damage < 1.0f) return "1";
  // The default rounding mode rounds halves to even.
  double whole = std::nearbyint(static_cast<double>(damage));
  // Room for any finite float: the largest has 39 digits.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

void DamageText::Init(engine::Vector3 pos, float damage, std::function<void()> remove, engine::Color32 c,
                      float size) {
  // Written as a negated comparison so that NaN fails it too; infinity is caught by the second
  // test.
  if (!(damage > 0.0f) || !std::isfinite(damage)) {
    if (remove) remove();
    return;
  }
  // The raw value decides, not the rounded one: 999.4 reads "999" but in the small size.
  if (text) text->fontSize = static_cast<float>(damage > 999.0f ? kSmallFontSize : kFontSize);
  onRemove = std::move(remove);
  engine::Vector2 jitter = NewMath::RandomDirectionNormalized(1.0f) * kJitter;
  Show({pos.x + jitter.x, pos.y + jitter.y, 0.0f}, c, size);
  if (text) text->text = NumberText(damage);
  SetFade(kNumberFadeSpeed);
}

void DamageText::InitText(engine::Vector3 pos, std::string_view displayText, std::function<void()> remove,
                          engine::Color32 c, float size) {
  onRemove = std::move(remove);
  Show(pos, c, size);
  if (text) text->text = std::string(displayText);
  SetFade(kTextFadeSpeed);
}

void DamageText::Show(engine::Vector3 pos, engine::Color32 c, float size) {
  transform().SetPosition(pos);
  color = c;
  if (text) {
    text->color = c.ToColor();
    text->SetEnabled(true);
  }
  transform().SetLocalScale({size, size, size});
}

void DamageText::SetFade(float speed) {
  fadeSpeed = speed;
  fadeTimer = 1.0f;
  fadeDir = engine::Random::Range(-1.0f, 1.0f);
  fadePos = transform().position();
}

void DamageText::Update() {
  if (fadeTimer <= 0.0f) return;
  // Runs from 0 to 1. Halfway through, the alpha is still about 239.
  const float u = 1.0f - fadeTimer;
  // Opaque for most of the fade, then gone quickly: 255 down to 5 along u^4.
  const auto alpha = static_cast<uint8_t>(NewMath::Cubed(255.0f, 5.0f, u, 2.0f));
  if (text) text->color = engine::Color32(color.r, color.g, color.b, alpha).ToColor();
  const engine::Vector2 from{fadePos.x, fadePos.y};
  const engine::Vector2 at = NewMath::Vector2InverseCube(from, from + engine::Vector2{fadeDir, kRise}, u, kEaseDegree);
  transform().SetPosition({at.x, at.y, fadePos.z});
  fadeTimer -= engine::Time::deltaTime() * fadeSpeed;
  // Comes last, since the callback lets the pool park the text elsewhere and a later move here
  // would undo that.
  if (fadeTimer <= 0.0f && onRemove) onRemove();
}
