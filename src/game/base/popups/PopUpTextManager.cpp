/*
 * Spawns short texts that drift up, fade and remove themselves. PopUpText clones the template and
 * passes the values to Init, which places the text and icon and starts Fade; that routine then
 * owns the rest of the object's life, so callers keep no handle to it.
 */
#include "game/base/popups/PopUpTextManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/time/Time.h"
#include "engine/ui/TextRenderer.h"
#include "game/run/helpers/NewMath.h"

namespace Base {

void PopUpTextManager::PopUpText(engine::Vector2 pos, std::string_view text, const std::string& iconSprite) {
  PopUpTextManager* m = inst.get();
  if (!m || !m->prefab) return;
  engine::GameObject& go = engine::Instantiate(*m->prefab, m->parent.get());
  if (auto* popUp = go.GetComponent<BasePopUpText>()) popUp->Init(pos, text, iconSprite, 1.0f);
}

void BasePopUpText::Init(engine::Vector2 pos, std::string_view shown, const std::string& iconSprite, float scale) {
  const engine::Vector2 at = pos + NewMath::RandomDirectionNormalized(1.0f) * kScatter;
  transform().SetPosition({at.x, at.y, 0});
  const engine::Vector3 s = transform().localScale();
  transform().SetLocalScale({s.x * scale, s.y * scale, s.z * scale});
  engine::TextRenderer* label = text.get();
  // The label needs its text before the icon is placed, because the icon's offset is taken from
  // the label's size.
  if (label) label->text = std::string(shown);
  if (auto* i = icon.get()) {
    i->SetSprite(iconSprite);
    // The icon leads the text, whatever its length.
    const float halfText = label ? label->size().x / 2 : 0.0f;
    const float halfIcon = i->size().x * i->transform().lossyScale().x / 2;
    i->transform().SetPosition(transform().position() - engine::Vector3{halfText + halfIcon + 0.05f, 0, 0});
  }
  SetAlpha(color.a);
  StartCoroutine(Fade(1.0f));
}

// The tint comes from `color`, which stays unchanged; its own alpha only serves as the starting
// value in Init.
void BasePopUpText::SetAlpha(uint8_t alpha) {
  const engine::Color c = engine::Color32(color.r, color.g, color.b, alpha).ToColor();
  if (auto* t = text.get()) t->color = c;
  if (auto* i = icon.get()) i->SetColor(c);
}

engine::Routine BasePopUpText::Fade(float speed) {
  float t = 0.0f;
  const float drift = engine::Random::Range(-1.0f, 1.0f);
  const engine::Vector3 start = transform().localPosition();
  while (true) {
    // Below a time scale of 0.1 the routine waits; slow motion above that keeps it running at the
    // slower pace.
    if (engine::Time::timeScale() < 0.1f) co_await engine::WaitUntil([] { return engine::Time::timeScale() > 0.1f; });
    t += engine::Time::deltaTime() * speed;
    // Opaque for most of its life, then gone quickly; it rises fast and slows down.
    SetAlpha(static_cast<uint8_t>(NewMath::Cubed(255.0f, 5.0f, t, 2.0f)));
    const float u = std::min(t, 1.0f);
    // Eases out: halfway through, at u = 0.5, rise is 0.75, so 7.5 of the 10 units are already
    // covered.
    const float rise = 1.0f - (1.0f - u) * (1.0f - u);
    transform().SetLocalPosition({start.x + drift * rise, start.y + kRise * rise, start.z});
    // Tested after the move, so the text reaches its full height before it is destroyed.
    if (t >= 1.0f) break;
    co_await engine::WaitForEndOfFrame();
  }
  Destroy(&gameObject());
}

}  // namespace Base
