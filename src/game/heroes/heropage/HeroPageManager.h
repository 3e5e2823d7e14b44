#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/run/helpers/Published.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace engine
class Character;
class PurchaseNewHero;

namespace Base {

class HeroPageInventory;
class HeroPanel;
class TalentPage;

// The hero page: a carousel of hero cards, browsed by swipes and arrows. The centre hero,
// once unlocked, is the hero of the next runs; locked heroes are unlocked here, rings are
// put on and taken off, and the talent tree opens from here.
class HeroPageManager final : public Published<HeroPageManager> {
 public:
  static constexpr float kSwipePixels = 150.0f;
  static constexpr float kSlideDistance = 1500.0f;
  static constexpr float kSlideSeconds = 0.3f;

  engine::Ref<engine::CanvasGroup> page;
  engine::Ref<TalentPage> talentPage;
  engine::Ref<HeroPanel> panel, right, left;
  engine::Ref<HeroPageInventory> heroPageInventory;
  engine::Ref<engine::RectTransform> panelParent;
  engine::Ref<PurchaseNewHero> purchaseNewHeroPage;

  std::vector<std::shared_ptr<Character>> allCharacters;
  std::shared_ptr<Character> currentCharacter;
  int currentIndex = 0;
  bool canClick = true;
  engine::Vector2 swipeStartPos{}, swipeEndPos{};
  bool lastWasActive = false;

  // Builds the page, its cards, ring picker, unlock dialog and talent tree on `canvas`, hidden,
  // and with `screen` (the base screen) the button that opens it.
  static HeroPageManager& Build(engine::Transform& canvas, engine::Transform* screen = nullptr);

  static void Show();
  void Close();
  void GoRight();
  void GoLeft();
  void UpdateUI();
  std::shared_ptr<Character> GetCharacter(int dif) const;
  static void ChangeHero(std::shared_ptr<Character> hero);
  void UpdateData();
  static void UpdateExclamationMark();
  void ClickItemSlot(int index);
  void ShowTalent();
  static void ClickPurchaseHero(std::shared_ptr<Character> hero);
  void UnlockHeroAnimation();

  bool IsOpen() const;
  void Update() override;

 private:
  void Slide(int step, float toX);
  bool Covered() const;
};

}  // namespace Base
