/*
 * Passes the wallet's amounts and changes on to the counters and sends out the bursts of flying
 * icons. A missing counter, prefab or parent layer just skips the step that needs it. A burst is a
 * coroutine spread over several frames, so it checks its layer and target again before each icon.
 */
#include "game/base/resources/ResourceManagerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "game/base/resources/ResourceHeaderIcon.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/resources/ResourcePopUp.h"
#include "game/run/helpers/NewMath.h"

namespace Base {

namespace {
ResourceHeaderIcon* Counter(const std::array<engine::Ref<ResourceHeaderIcon>, kResourceCount>& all, Resource r) {
  return all[static_cast<size_t>(ResourceIndex(r))].get();
}
}  // namespace

void ResourceManagerUI::UpdateResourceText(Resource r, float amount) {
  if (auto* c = Counter(resourceTexts, r)) c->SetAmount(amount);
}

void ResourceManagerUI::UpdateAllResourceText(const std::array<float, kResourceCount>& amounts) {
  for (int i = 0; i < kResourceCount; ++i) UpdateResourceText(static_cast<Resource>(i), amounts[static_cast<size_t>(i)]);
}

void ResourceManagerUI::ChangeAmount(Resource r, float amount) {
  if (auto* c = Counter(resourceTexts, r)) c->ChangeAmount(amount);
}

void ResourceManagerUI::CreatePopup(Resource r) {
  // Without a prefab, a layer or an enabled view nothing flies; the gain itself is already in the
  // wallet by then.
  if (!popUpPrefab || !popUpParent || !isActiveAndEnabled()) return;
  StartCoroutine(Burst(ResourceIndex(r), resourceTexts[static_cast<size_t>(ResourceIndex(r))]));
}

void ResourceManagerUI::UpdateCoinsAmount(float amount) {
  if (auto* c = coinsText.get()) c->ChangeAmount(amount);
  SetCoinAmount();
  // Spending arrives as a negative amount and gets no burst.
  if (amount > 0 && popUpPrefab && popUpParent && isActiveAndEnabled()) {
    StartCoroutine(Burst(ResourcePopUp::kTokenSprite, coinsText));
  }
}

void ResourceManagerUI::SetCoinAmount() {
  if (auto* c = coinsText.get()) c->SetAmount(static_cast<float>(ResourceManager::Coins()));
}

engine::Routine ResourceManagerUI::Burst(int sprite, engine::Ref<ResourceHeaderIcon> target) {
  // The pointer is read once per burst, so moving it during the roughly half second (7 icons, 0.07
  // s apart) does not drag the later start points along.
  const engine::Vector2 pointer = engine::Input::mousePosition();
  engine::Vector3 start = popUpParent->InverseTransformPoint({pointer.x, pointer.y, 0});
  for (int i = 0; i < kBurstIcons; ++i) {
    if (!popUpParent || !target) co_return;
    // The start points wander off from the pointer, so the icons come from a small cloud.
    const engine::Vector2 step = NewMath::RandomDirectionNormalized(1.0f) * kBurstScatter;
    // The steps add up: each icon starts one step from the previous one, and the first is already
    // a step away from the pointer.
    start += engine::Vector3{step.x, step.y, 0};
    // Worked out anew for each icon, because the row shifts when a counter appears or hides. The
    // result is in the layer's local space, which the icon's own positions use.
    const engine::Vector3 end = popUpParent->InverseTransformPoint(target->transform().position());
    engine::GameObject& icon = engine::Instantiate(*popUpPrefab, popUpParent.get());
    if (auto* flying = icon.GetComponent<ResourcePopUp>()) flying->Init({end.x, end.y}, {start.x, start.y}, sprite);
    co_await engine::WaitForSeconds(kBurstInterval);
  }
}

}  // namespace Base
