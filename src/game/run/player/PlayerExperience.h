#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The player's level. Granted experience enters a bank that drains into the level bar by
// at most one level's need per scaled second (whole points, at least 1 a frame), so a big
// grant shows as a run of level-ups, one per frame at most; it waits while the game is
// paused. Each filled bar raises the level and opens a level-up choice.
class PlayerExperience final : public engine::Component {
 public:
  static constexpr float EXP = 1.29f;
  // The curve's value at level 25, where it turns into 10 % a level.
  static constexpr float kCurveAt25 = 5235.8232f;
  static constexpr float kBarTravel = -330.0f;  // interface units the fill slides
  static constexpr float kBarY = -0.3f;
  static constexpr float kFirstNeed = 5.0f;

  int level = 1;
  float experience = 0.0f;
  float experienceToLevelUp = kFirstNeed;
  float experienceBank = 0.0f;
  float totalXp = 0.0f;
  float LIN = 19.0f;  // linear term of the curve, set at run start

  engine::Ref<engine::RectTransform> experienceBar;
  engine::Ref<engine::Text> levelText;

  // What level `level` needs with linear term `lin` (level 1's 5 is the constructed need).
  static float Need(int level, float lin);
  float ExperienceFunction() const { return Need(level, LIN); }
  // Unscaled: the run grants through PlayerManager::GetExperience, which scales first.
  void GetExperience(float amount);
  void LevelUp();
  void UpdateExperienceBar();

  void Start() override { UpdateExperienceBar(); }
  void Update() override;
};
