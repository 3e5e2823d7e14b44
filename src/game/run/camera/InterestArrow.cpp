/*
 * Steers one arrow by the front entry of a target list. AddToList fills the list, and Update looks
 * only at the front: it drops a target that is gone or inactive, hides the arrow for one in view
 * outside the tutorial, and otherwise pins the arrow inside the screen margins, turned towards the
 * target.
 */
#include "game/run/camera/InterestArrow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/tutorial/InGameTutorialManager.h"

void InterestArrow::AddToList(engine::Transform& target, bool addToTheFront) {
  InterestArrow* a = inst.get();
  if (!a) return;
  // A target put in front takes over the arrow at the next Update; the former one waits behind it
  // and gets its turn again later.
  if (addToTheFront) {
    a->targets.insert(a->targets.begin(), engine::Ref<engine::Transform>(&target));
  } else {
    a->targets.emplace_back(&target);
  }
}

void InterestArrow::Start() {
  if (!cam) cam = engine::Camera::main();
  player = PlayerStaticData::Player();
}

void InterestArrow::ShowArrow(bool shown) {
  if (engine::RectTransform* a = arrow.get()) a->gameObject().SetActive(shown);
}

void InterestArrow::Update() {
  if (targets.empty()) return;
  engine::Transform* target = targets.front().get();
  if (!target || !target->gameObject().activeInHierarchy()) {
    // The next target is taken up on the next frame.
    targets.erase(targets.begin());
    ShowArrow(false);
    return;
  }
  engine::Camera* camera = cam.get();
  engine::RectTransform* a = arrow.get();
  if (!camera || !a) return;
  const engine::Vector3 world = target->position();
  const engine::Vector3 screen = camera->WorldToScreenPoint(world);
  const engine::Vector3 view = camera->WorldToViewportPoint(world);
  if (view.x >= 0.0f && view.x <= 1.0f && view.y >= 0.0f && view.y <= 1.0f) {
    if (!InGameTutorialManager::InTutorialScene()) {
      ShowArrow(false);
      return;
    }
    ShowArrow(true);
    a->transform().SetPosition({screen.x, screen.y + kAboveTarget, 0.0f});
    a->transform().SetRotation(0.0f);
    return;
  }
  ShowArrow(true);
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  // std::clamp needs a lower bound not above the upper one, hence the max for very small screens.
  // On a width of 1920, a target at x = 2500 puts the arrow at 1820.
  const float x = std::clamp(screen.x, kSideMargin, std::max(kSideMargin, w - kSideMargin));
  const float y = std::clamp(screen.y, kBottomMargin, std::max(kBottomMargin, h - kTopMargin));
  a->transform().SetPosition({x, y, 0.0f});
  // The picture points down at rotation 0.
  const engine::Transform* p = player.get();
  const engine::Vector3 from = p ? p->position() : camera->transform().position();
  // For a target 10 to the right, atan2(0, -10) is 180 degrees, minus 90 leaves 90, which turns
  // the downward picture to the right.
  const float degrees = std::atan2(from.y - world.y, from.x - world.x) * engine::Mathf::Rad2Deg - 90.0f;
  a->transform().SetRotation(degrees);
}
