#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/base/resources/Resource.h"
#include "game/run/helpers/Published.h"
#include "game/shell/save/IDataPersistance.h"

namespace engine {
class AudioSource;
}

namespace Base {

class ResourceCost;
class ResourceManagerUI;

// The wallet of the base camp: the four building resources, the gems and the hero tokens
// (`coins`). Every payment of the camp goes through a TryToUse operation, which pays all or
// nothing; every income through a Gain operation. It also holds the shared building cost
// table and tells its header view (on the same object) what changed. The static operations
// act on the published wallet; without one, amounts read 0 and payments fail.
class ResourceManager final : public Published<ResourceManager>, public IDataPersistance, public INewGame {
 public:
  static constexpr float kNewGameWood = 200.0f;
  static constexpr float kNewGameGems = 10.0f;

  std::array<float, kResourceCount> resourceAmounts{};  // may be fractional: producers yield fractions
  int coins = 0;
  const ResourceCost* buildingBaseCost = nullptr;
  std::array<std::string, kResourceCount> sprites;  // icon sprite per resource
  engine::Ref<ResourceManagerUI> UI;                // may be missing (tests)
  engine::Ref<engine::AudioSource> audioSource, clickResourceSource;
  std::string useGemClip, gainResource;  // clip names

  static float GetResourceAmount(Resource r);
  static int Coins();
  static const ResourceCost* BuildingBaseCost();
  static std::string GetResourceIcon(Resource r);

  // Adds `amount` (nothing for 0); with `shopPopUp` icons fly from the pointer to the header.
  static void GainResource(Resource r, float amount, bool shopPopUp);
  // Adds amount x mod of every resource whose amount is above 0; the others are skipped.
  static void GainResource(const ResourceAmounts& amounts, float mod, bool shopPopUp);
  static void GainCoins(int amount);
  // Adds a signed amount and shows the change (nothing for 0). Callers pass only what they
  // give, or subtract after a successful check.
  static void ChangeResource(Resource r, float amount);
  static void ChangeResource(const ResourceAmounts& amounts);

  // Pays `cost` when the wallet holds it; false (nothing changes) otherwise, or for a
  // negative cost, which would be a gain.
  static bool TryToUseResource(Resource r, int cost);
  // All five or nothing: false when any amount is short or any cost negative.
  static bool TryToUseResource(const ResourceAmounts& costs);
  // Pays gems for `purchaseId`; a cost above 0 is reported to the analytics. The gem sound
  // plays for any payment, also a free one.
  static bool TryToUseGems(int cost, std::string_view purchaseId);
  static bool TryToUseCoins(int amount);

  static void GainResourceSound();
  static void CollectResourceSound(std::string_view clip);

  void LoadData(const SaveFile& file) override;
  void SaveData(SaveFile& file) override;
  int LoadIndex() const override { return 1; }
  // A new player's wallet: 200 wood and 10 gems on top of what it holds.
  void NewGame() override;

 private:
  void PlayGemSound();
};

}  // namespace Base
