/*
 * Gives an icon its picture, puts it at the start point and moves it in two timed stages, after
 * which it destroys its own object. Init and InitChest differ in the sprite list and the scale and
 * both end in Start, so the creator calls one of them, once, on a new icon.
 */
#include "game/base/resources/ResourcePopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/base/resources/ResourceManager.h"
#include "game/run/helpers/NewMath.h"

namespace Base {

namespace {
const std::string& Pick(const std::vector<std::string>& names, int index) {
  static const std::string none;
  // An index outside the list yields the empty name, on which Start keeps the image's present
  // picture. `none` is static because a reference to it is returned.
  return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<size_t>(index)] : none;
}
}  // namespace

void ResourcePopUp::Init(engine::Vector2 endPos, engine::Vector2 startPos, int sprite) {
  Start(endPos, startPos, Pick(sprites, sprite));
}

void ResourcePopUp::InitChest(engine::Vector2 endPos, engine::Vector2 startPos, int sprite) {
  transform().SetLocalScale(transform().localScale() * kChestScale);
  Start(endPos, startPos, Pick(chestSprites, sprite));
}

void ResourcePopUp::Start(engine::Vector2 endPos, engine::Vector2 startPos, const std::string& spriteName) {
  if (auto* image = sr.get(); image && !spriteName.empty()) image->ShowPicture(spriteName);
  transform().SetLocalPosition({startPos.x, startPos.y, 0});
  StartCoroutine(Fly(endPos, startPos));
}

engine::Routine ResourcePopUp::Fly(engine::Vector2 endPos, engine::Vector2 startPos) {
  auto place = [this](engine::Vector2 p) { transform().SetLocalPosition({p.x, p.y, 0}); };
  engine::Vector2 away = startPos - endPos;
  // Normalizing a vector of almost no length has no useful direction, so an icon starting on its
  // target does not back off. Otherwise, from (300, 400) to (0, 0), `away` is (0.6, 0.8) and the
  // icon backs off to (336, 448).
  away = away.magnitude() < 0.00001f ? engine::Vector2{} : away.normalized();
  const engine::Vector2 backedOff = startPos + away * kBackOff;
  for (float t = 0.0f; t < A_TIME; t += engine::Time::deltaTime()) {
    place(NewMath::Vector2InverseCube(startPos, backedOff, t / A_TIME));
    co_await engine::NextFrame();
  }
  // The loop ends without placing the icon at the full time, so it may stop just short of
  // `backedOff`. The flight starts from where it really is, which avoids a jump.
  const engine::Vector3 reached = transform().localPosition();
  const engine::Vector2 from{reached.x, reached.y};
  for (float t = 0.0f; t < B_TIME; t += engine::Time::deltaTime()) {
    place(NewMath::Vector2Cubed(from, endPos, t / B_TIME));
    co_await engine::NextFrame();
  }
  // The last frame of the flight also falls short, so the icon is set exactly on its target.
  place(endPos);
  ResourceManager::GainResourceSound();
  Destroy(&gameObject());
}

}  // namespace Base
