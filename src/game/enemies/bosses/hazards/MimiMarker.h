#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Prefab.h"

// One spear marker: a line in the biome's boss colour that brightens over `waitTime`
// in-game seconds, throws `amount` spears from `spawnPoint` along the line (0.4 scaled
// seconds apart) a quarter second before the end, and fades out in half a second. Whoever
// places one sets `damage` (and may set `waitTime`, `amount`, `destroyAction`) right after
// making or taking it; the routine reads them as it goes and restarts each time the object is
// enabled, so a pooled marker starts again when it is taken.
class MimiMarker final : public engine::Component {
 public:
  static constexpr float kSpearSpeed = 60.0f;
  static constexpr float kThrowBefore = 0.25f;  // in-game seconds before the end of the wait
  static constexpr float kBetweenSpears = 0.4f;  // scaled engine seconds
  static constexpr float kFadeSpeed = 2.0f;

  engine::Prefab arrow;
  engine::Ref<engine::Transform> spawnPoint;
  engine::Ref<engine::SpriteRenderer> sr;
  float damage = 0.0f;
  float waitTime = 1.75f;
  int amount = 1;
  std::function<void(MimiMarker&)> destroyAction;  // gives it back to its pool; none: destroyed
  float alpha = 0.6f;       // the opacity it brightens to
  float startAlpha = 0.2f;

  // The boss colour at startAlpha + (alpha - startAlpha) x p.
  void SetColor(float p);
  // Back to the template's waitTime and amount (a pool that hands markers to several
  // patterns calls it before a marker starts again).
  void ResetToTemplate();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Throw();
  float templateWaitTime_ = 1.75f;
  int templateAmount_ = 1;
};
