/*
 * Shows one pooled strike at a time: Play resets alpha, position and timer, and Update fades it
 * until onRemove hands it back.
 */
#include "game/skills/talents/StormStrike.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/run/helpers/ExtentionMethods.h"

void StormStrike::Play(bool isBig, engine::Vector3 position, bool final) {
  speed = isBig ? 2.0f : 1.0f;
  const std::vector<std::string>& pictures = isBig ? (final ? bigFinal : big) : (final ? smallFinal : small);
  if (sr) {
    sr->SetSprite(ExtentionMethods::GetRandom(pictures));
    engine::Color c = sr->color();
    c.a = 1.0f;
    sr->SetColor(c);
  }
  transform().SetPosition({position.x, position.y, 0.0f});
  timer = 1.0f;
}

void StormStrike::Update() {
  timer -= engine::Time::deltaTime() * speed;
  if (sr) {
    engine::Color c = sr->color();
    // Alpha falls in whole steps of 1/255: at timer 0.5 it is 255 - 127 = 128, about 0.5. The
    // clamp holds an overshooting last frame at 0.
    c.a = static_cast<float>(255 - static_cast<int>(255.0f * std::clamp(1.0f - timer, 0.0f, 1.0f))) / 255.0f;
    sr->SetColor(c);
  }
  if (timer <= 0.0f && onRemove) onRemove(*this);
}
