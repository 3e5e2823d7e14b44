#pragma once
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/base/page/BuildingSheet.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Base {

class MageTowerBoostPanel;
class T_MageTower;
class T_MageTowerBase;

// A research building's section: its node's page text for the building's level.
class BuildingPanelSpecial final : public engine::Component {
 public:
  engine::Ref<engine::Text> description;

  void Show(const T_MageTowerBase& research);
};

// The mage tower's section: the study's progress towards the next point (refreshed every
// frame while shown) and the research boost with the button to buy one.
class BuildingPanelMageTower final : public engine::Component {
 public:
  engine::Ref<engine::Text> description, progressLabel, boostAmount, boostTime;
  engine::Ref<engine::RectTransform> progressBar;
  engine::Ref<engine::GameObject> boostArea, boostInfo;
  engine::Ref<engine::Transform> boostButtonChild;  // bounces while no boost runs
  engine::Ref<engine::Image> boostIcon;
  std::array<std::string, 2> boostSprites;  // [0] no boost, [1] a boost runs
  engine::Ref<MageTowerBoostPanel> boostSheet;
  engine::Ref<T_MageTower> tower;

  // "4h" from an hour on, else "35m".
  static std::string TimeText(float secondsLeft);
  void Show(T_MageTower& tower);
  void UpdateBoost();
  void UpdateProgress();
  void OpenBoost();

  void Awake() override;
  void Update() override;

  float fullWidth() const { return fullWidth_; }

 private:
  float fullWidth_ = 0;
  float bounce_ = 0;
};

// The research boost offer: +50 % for 50 hero tokens up to +300 % for 300, a day long. A
// weaker boost than the running one is refused; an equal one starts the day over.
class MageTowerBoostPanel final : public BuildingSheet {
 public:
  static constexpr int MaxIndex = 5;
  static constexpr float kSeconds = 86400.0f;

  int index = 0;
  engine::Ref<engine::GameObject> currentBoost;
  engine::Ref<engine::Text> currentBoostText, currentBoostShadow, offerText, priceText;
  engine::Ref<BuildingPanelMageTower> section;

  float BoostMod() const { return 1.0f + 0.5f * static_cast<float>(index + 1); }
  int Cost() const { return 50 + 50 * index; }

  void Show();
  void Fill();
  void Increase();
  void Decrease();
  // False when refused (weaker than the running boost, or too few tokens).
  bool ConfirmBoost();
  void Close();
};

}  // namespace Base
