#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/heroes/ItemStatTypes.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class Character;

namespace Base {

// One hero card of the hero page: picture, level and experience, the start spell and its
// elements, the two ring slots, the stats the rings change, and the locked look.
class HeroPanel final : public engine::Component {
 public:
  static constexpr float kBarWidth = 370.0f;
  static constexpr float kBarHeight = 55.0f;
  static constexpr int kStats = static_cast<int>(ItemStatTypes::TOTAL);
  static constexpr float kLockedAlpha = 0.35f;
  static constexpr float kUnlockSeconds = 1.8f;

  std::shared_ptr<Character> character;
  engine::Ref<engine::Image> heroSprite;
  engine::Ref<engine::Text> heroName, level, xpAmount, spellName;
  std::array<engine::Ref<engine::Text>, 2> typeTexts;
  std::array<engine::Ref<engine::Image>, 2> typeBars, typeBorders;
  engine::Ref<engine::RectTransform> maskRect;
  engine::Ref<engine::GameObject> maxLevelText;
  engine::Ref<engine::Image> spellIcon;
  std::array<engine::Ref<engine::Image>, 2> ringBorders, ringIcons;
  std::array<engine::Ref<engine::Text>, 2> ringTitles;
  std::array<engine::Ref<engine::GameObject>, 2> exclamationMarks;
  std::array<engine::Ref<engine::GameObject>, kStats> statsObj;
  engine::Color red{0.90f, 0.32f, 0.28f, 1.0f}, green{0.40f, 0.85f, 0.42f, 1.0f};
  engine::Ref<engine::GameObject> talentExclamationMark;
  engine::Ref<engine::CanvasGroup> grayIfLocked;
  engine::Ref<engine::GameObject> lockedGroup, unlockAnimationLock, baseLock, baseButton;

  void SetData(std::shared_ptr<Character> hero);
  void UpdateExclamationMark(const Character& hero);
  void UpdateItems();
  // "+x%" in green above 1, "-x%" in red otherwise, one decimal.
  void ToPercent(engine::Text& label, float m) const;
  void UnlockHero();
  void ShowUnlockAnimation(std::function<void()> callback);

 private:
  void SetSpell(const Character& hero);
};

}  // namespace Base
