#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "game/run/effects/DamageText.h"
#include "game/run/effects/TemplatePool.h"
#include "game/run/helpers/Published.h"

// The run's floating damage numbers and texts, from one pool of copies of `textPrefab` under
// this object. Every show is static and does nothing without a spawner, while the
// damage-text setting is off, or for a position outside the camera's view. Ordinary numbers
// are refused while more than MAX_SIZE texts are active; critical numbers and texts are never
// refused for the count. Colours given as floats are taken to 8-bit channels.
class DamageTextSpawner final : public Published<DamageTextSpawner> {
 public:
  static constexpr int MAX_SIZE = 300;
  static constexpr int kMaxKept = 10000;
  // Where returned texts wait, out of sight (they stay active).
  static constexpr engine::Vector3 kParked{3000.0f, 3000.0f, 0.0f};

  static inline engine::Ref<DamageTextSpawner>& instance = inst;

  // The text template (set by the scene; not owned).
  const engine::Prefab* textPrefab = nullptr;
  std::unique_ptr<TemplatePool<DamageText>> textPool;

  static void ShowDamageText(float damage, engine::Vector3 pos, engine::Color32 color, float size = 1.0f);
  static void ShowDamageText(float damage, engine::Vector3 pos, engine::Color color, float size = 1.0f);
  static void ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color32 color);
  static void ShowDamageTextCrit(float damage, engine::Vector3 pos, float size, engine::Color color);
  static void ShowStringText(std::string_view displayText, engine::Vector3 pos, engine::Color32 color, float size);
  static void ShowStringText(std::string_view displayText, engine::Vector3 pos, engine::Color color, float size);
  // Back to the pool; the text must have come from it.
  static void RemoveText(DamageText& text);

  // Texts taken from the pool and not yet returned (0 without a spawner).
  static int ActiveCount();

  void Awake() override;
  void OnDestroy() override;

 private:
  // A text, or nullptr when the gates refuse.
  static DamageText* Take(engine::Vector3 pos, bool counted);
};
