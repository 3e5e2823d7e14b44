#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class Character;

// The unlock dialog of a regular hero: for gems at a fixed price, or for hero tokens at the
// registry's price, which grows with every unlocked hero.
class PurchaseNewHero final : public engine::Component {
 public:
  static constexpr int GEM_COST = 200;
  static constexpr const char* kPurchaseId = "purchase_hero";

  engine::Ref<engine::Text> text, tokenCost, currentTokens, currentGems;
  std::shared_ptr<Character> currentCharacter;
  std::function<void()> unlockFunction;

  void Show(std::shared_ptr<Character> hero, std::function<void()> callback);
  // Too few gems or tokens change nothing and leave the dialog open.
  void BuyWithGems();
  void BuyWithTokens();
  void Close();
  bool IsOpen() const;

 private:
  void Unlocked();
};
