/*
 * Keeps the balances and reports their changes to the header view when there is one. A payment is
 * checked first and then passed as a negative amount to ChangeResource, which gains of resources
 * use as well; it alters the balance before telling the view. Tokens are a separate integer with
 * their own pair of operations. Loading and starting a new game write the balances directly, so
 * the counters are refreshed without a change label or a burst.
 */
#include "game/base/resources/ResourceManager.h"

#include "engine/audio/AudioSource.h"
#include "game/base/resources/ResourceManagerUI.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

namespace {
ResourceManager* Wallet() { return ResourceManager::inst.get(); }
// Returns a reference into the wallet, so writing to the result changes the balance. The index is
// not checked.
float& Amount(ResourceManager& w, Resource r) { return w.resourceAmounts[static_cast<size_t>(ResourceIndex(r))]; }
ResourceManagerUI* View(ResourceManager& w) { return w.UI.get(); }
}  // namespace

float ResourceManager::GetResourceAmount(Resource r) {
  ResourceManager* w = Wallet();
  return w ? Amount(*w, r) : 0.0f;
}

int ResourceManager::Coins() {
  ResourceManager* w = Wallet();
  return w ? w->coins : 0;
}

const ResourceCost* ResourceManager::BuildingBaseCost() {
  ResourceManager* w = Wallet();
  // Null without a wallet, and also while no table has been set, so callers must test it.
  return w ? w->buildingBaseCost : nullptr;
}

std::string ResourceManager::GetResourceIcon(Resource r) {
  ResourceManager* w = Wallet();
  return w ? w->sprites[static_cast<size_t>(ResourceIndex(r))] : std::string();
}

void ResourceManager::GainResource(Resource r, float amount, bool shopPopUp) {
  ResourceManager* w = Wallet();
  if (!w || amount == 0) return;
  ChangeResource(r, amount);
  if (shopPopUp) {
    if (auto* ui = View(*w)) ui->CreatePopup(r);
  }
}

void ResourceManager::GainResource(const ResourceAmounts& amounts, float mod, bool shopPopUp) {
  for (int i = 0; i < kResourceCount; ++i) {
    const int amount = amounts[static_cast<size_t>(i)];
    // The product is not rounded: 5 at a mod of 0.5 adds 2.5. A mod of 0 adds nothing, since the
    // overload for one resource returns on 0.
    if (amount > 0) GainResource(static_cast<Resource>(i), static_cast<float>(amount) * mod, shopPopUp);
  }
}

void ResourceManager::GainCoins(int amount) {
  ResourceManager* w = Wallet();
  if (!w) return;
  // The balance must change before the view is told: the view receives only the difference and
  // reads the new total back through Coins().
  w->coins += amount;
  if (auto* ui = View(*w)) ui->UpdateCoinsAmount(static_cast<float>(amount));
}

void ResourceManager::ChangeResource(Resource r, float amount) {
  ResourceManager* w = Wallet();
  if (!w || amount == 0) return;
  float& held = Amount(*w, r);
  held += amount;
  if (auto* ui = View(*w)) {
    // The text is set first because that activates a counter that has just reached 1, and
    // ChangeAmount ignores hidden counters. Going from 0.5 to 2.5 thus shows both the counter and
    // its gain.
    ui->UpdateResourceText(r, held);
    ui->ChangeAmount(r, amount);
  }
}

void ResourceManager::ChangeResource(const ResourceAmounts& amounts) {
  for (int i = 0; i < kResourceCount; ++i) {
    const int amount = amounts[static_cast<size_t>(i)];
    if (amount != 0) ChangeResource(static_cast<Resource>(i), static_cast<float>(amount));
  }
}

bool ResourceManager::TryToUseResource(Resource r, int cost) {
  ResourceManager* w = Wallet();
  // A cost of 0 succeeds even with an empty balance; ChangeResource then has nothing to do.
  if (!w || cost < 0 || Amount(*w, r) < static_cast<float>(cost)) return false;
  if (r == Resource::Gem) w->PlayGemSound();
  ChangeResource(r, -static_cast<float>(cost));
  return true;
}

bool ResourceManager::TryToUseResource(const ResourceAmounts& costs) {
  ResourceManager* w = Wallet();
  if (!w) return false;
  // All costs are checked before any is taken, so a later shortage cannot leave earlier ones paid.
  // With 50 wood and 10 clay, costs of 40 and 20 fail at the clay and the wood stays at 50.
  for (int i = 0; i < kResourceCount; ++i) {
    const int cost = costs[static_cast<size_t>(i)];
    if (cost < 0 || Amount(*w, static_cast<Resource>(i)) < static_cast<float>(cost)) return false;
  }
  ResourceAmounts taken{};
  // The loop above has ruled out negative costs, so the negation cannot overflow.
  for (int i = 0; i < kResourceCount; ++i) taken[static_cast<size_t>(i)] = -costs[static_cast<size_t>(i)];
  ChangeResource(taken);
  return true;
}

bool ResourceManager::TryToUseGems(int cost, std::string_view purchaseId) {
  ResourceManager* w = Wallet();
  if (!w || cost < 0 || Amount(*w, Resource::Gem) < static_cast<float>(cost)) return false;
  // Reported only after the balance check, so a refused purchase is not logged.
  if (cost > 0) FirebaseEventLogger::UsedGems(purchaseId);
  w->PlayGemSound();
  ChangeResource(Resource::Gem, -static_cast<float>(cost));
  return true;
}

bool ResourceManager::TryToUseCoins(int amount) {
  ResourceManager* w = Wallet();
  if (!w || amount < 0 || w->coins < amount) return false;
  w->coins -= amount;
  if (auto* ui = View(*w)) ui->UpdateCoinsAmount(static_cast<float>(-amount));
  return true;
}

// Each flying icon calls this as it lands, so one burst can play the clip several times in quick
// succession.
void ResourceManager::GainResourceSound() {
  ResourceManager* w = Wallet();
  if (!w || w->gainResource.empty()) return;
  if (auto* s = w->clickResourceSource.get()) s->PlayOneShot(w->gainResource);
}

void ResourceManager::CollectResourceSound(std::string_view clip) {
  ResourceManager* w = Wallet();
  if (!w || clip.empty()) return;
  if (auto* s = w->audioSource.get()) s->PlayOneShot(clip);
}

void ResourceManager::PlayGemSound() {
  if (useGemClip.empty()) return;
  if (auto* s = audioSource.get()) s->PlayOneShot(useGemClip);
}

void ResourceManager::LoadData(const SaveFile& file) {
  // Replaces the balances instead of adding to them, so whatever the wallet held before loading is
  // dropped.
  resourceAmounts = file.buildingSaveFile.resources;
  coins = file.buildingSaveFile.coins;
  if (auto* ui = UI.get()) {
    ui->UpdateAllResourceText(resourceAmounts);
    ui->SetCoinAmount();
  }
}

void ResourceManager::SaveData(SaveFile& file) {
  file.buildingSaveFile.resources = resourceAmounts;
  file.buildingSaveFile.coins = coins;
}

void ResourceManager::NewGame() {
  // Adds to this object's own balances, not through the static operations, so no wallet has to be
  // published yet.
  Amount(*this, Resource::Wood) += kNewGameWood;
  Amount(*this, Resource::Gem) += kNewGameGems;
  if (auto* ui = UI.get()) {
    ui->UpdateResourceText(Resource::Wood, Amount(*this, Resource::Wood));
    ui->UpdateResourceText(Resource::Gem, Amount(*this, Resource::Gem));
  }
}

}  // namespace Base
