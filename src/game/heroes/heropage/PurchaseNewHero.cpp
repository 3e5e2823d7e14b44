/*
 * Runs the unlock dialog. Show stores the hero and a callback and fills in the prices and
 * balances; a successful purchase by either route then unlocks that hero, runs the callback and
 * ends in Unlocked, which reports the quest and hides the dialog.
 */
#include "game/heroes/heropage/PurchaseNewHero.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/QuestStatic.h"
#include "game/base/resources/ResourceManager.h"
#include "game/base/standins/QuestManager.h"
#include "game/heroes/Character.h"
#include "game/heroes/HeroDataManager.h"
#include "game/shell/ui/UIExtentions.h"

void PurchaseNewHero::Show(std::shared_ptr<Character> hero, std::function<void()> callback) {
  if (!hero) return;
  currentCharacter = std::move(hero);
  unlockFunction = std::move(callback);
  gameObject().SetActive(true);
  if (engine::Text* t = text.get()) t->text = "Unlock <color=#ff00ff>" + currentCharacter->name() + "</color>?";
  // Texts are written only here, so the cost and balances are those at the moment of opening.
  if (engine::Text* t = tokenCost.get()) t->text = std::to_string(Base::HeroDataManager::GetHeroTokenCostOfNewHero());
  if (engine::Text* t = currentTokens.get()) t->text = UIExtentions::TEMPToResourceText(Base::ResourceManager::Coins());
  if (engine::Text* t = currentGems.get()) {
    t->text = UIExtentions::TEMPToResourceText(Base::ResourceManager::GetResourceAmount(Base::Resource::Gem));
  }
}

void PurchaseNewHero::BuyWithGems() {
  // The hero is checked before the payment, so no gems are spent when none was set.
  if (!currentCharacter || !Base::ResourceManager::TryToUseGems(GEM_COST, kPurchaseId)) return;
  Base::HeroDataManager::UnlockNewCharacter(currentCharacter);
  if (unlockFunction) unlockFunction();
  Unlocked();
}

void PurchaseNewHero::BuyWithTokens() {
  if (!currentCharacter || !Base::HeroDataManager::UnlockCharacterWithTokens()) return;
  if (unlockFunction) unlockFunction();
  Base::HeroDataManager::UnlockNewCharacter(currentCharacter);
  Unlocked();
}

void PurchaseNewHero::Unlocked() {
  Base::QuestManager::TryToCompleteQuest(QuestStatic::QuestType::UnlockHero);
  Close();
}

// Only hides the dialog; hero and callback stay stored until the next Show replaces them.
void PurchaseNewHero::Close() { gameObject().SetActive(false); }

bool PurchaseNewHero::IsOpen() const { return gameObject().activeSelf(); }
