#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Base {

class T_Building;

// The mage tower: fills with research units over real time (10 a minute, times the research
// boosts) and, once full, turns them into one research point on a tap. Its progress lives in
// its building record's stored resources; its level follows the research levels picked.
class T_MageTower final : public engine::Component {
 public:
  static inline engine::Ref<T_MageTower> inst;

  engine::Ref<T_Building> building;
  engine::Ref<engine::GameObject> exclamationMark;  // over the tower while points are unspent
  engine::Ref<engine::AudioSource> onCollectTalent;

  // The tower's level for p picked research levels: 0 up to 1, then 1, 2, 3, 4, 5 above 1,
  // 4, 8, 14 and 21.
  static int LevelFor(int pickedLevels);

  void OnClick();
  // Each frame with the frame time, and with the time away after a load.
  void OnUpdate(float seconds);
  void OnConstructionComplete();
  bool CanShowButton() const;
  void GainProgress(float seconds);
  float Progress() const;
  // Progress / requirement; both as amount texts.
  float GetProgressPercent(std::string& current, std::string& max) const;
  // "+50%"; active while the record's boost runs, timeLeft its seconds.
  static std::string GetBoostAmount(bool& active, float& timeLeft);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void UpdateExclamationMark();
};

}  // namespace Base
