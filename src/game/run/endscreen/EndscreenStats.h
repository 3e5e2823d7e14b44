#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class DPSDataText;
class TalentSkill;

namespace EndscreenComponents {

// One damage row of the statistics page: the skill's name, icon and total, and a bar
// relative to the largest total.
class DpsObject final : public engine::Component {
 public:
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> damage;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::RectTransform> bar;

  void Init(const DPSDataText& row, float percentage);
};

// One talent card of the statistics page.
class SynergyItem final : public engine::Component {
 public:
  engine::Ref<engine::GameObject> titel;  // every text under it takes the name
  engine::Ref<engine::Text> typeText;
  engine::Ref<engine::Text> tierText;
  engine::Ref<engine::Image> talentBorder, type, tier, background, icon, iconBorder, tierBorder;
  std::vector<std::string> tierBorders;  // one sprite per tier
  engine::Ref<engine::GameObject> secondShadow;

  void SetTalentData(const TalentSkill& talent);
};

// The end screen's statistics page: damage per spell, the run's talents and its set bonuses.
// It can be opened and closed any number of times.
class Stats final : public engine::Component {
 public:
  static constexpr size_t kSetBonuses = 3;

  engine::Ref<engine::GameObject> statScreen;
  engine::Ref<engine::Transform> dpsGrid;
  engine::Ref<engine::Transform> synergyGrid;
  engine::Ref<engine::GameObject> setBonusGrid, setBonusTitle, syneryTitle;
  std::array<engine::Ref<engine::Image>, kSetBonuses> setBonues;
  // Build one row or card under a grid (the page's templates).
  std::function<DpsObject&(engine::Transform&)> dpsPrefab;
  std::function<SynergyItem&(engine::Transform&)> synergyPrefab;
  engine::Ref<engine::AudioSource> statsAudio;
  engine::Ref<engine::Text> totalDamageText;
  std::vector<engine::Ref<engine::GameObject>> trash;  // what the last opening made

  void ShowDetails();
  void CloseDetails();
};

}  // namespace EndscreenComponents
