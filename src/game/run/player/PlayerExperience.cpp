/*
 * Moves granted experience from a bank into the level bar a little each frame and raises the level
 * when the bar fills. Other code only adds to the bank through GetExperience; Update drains it,
 * and LevelUp sets the next need and opens the choice.
 */
#include "game/run/player/PlayerExperience.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/registry/GlobalEntitiesManager.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/skills/levelup/UpgradeManager.h"

float PlayerExperience::Need(int lvl, float lin) {
  if (lvl <= 25) return 9.0f * std::pow(EXP, static_cast<float>(lvl)) + lin * static_cast<float>(lvl);
  // kCurveAt25 leaves out the linear term, which is added here. With lin 19, level 26 needs 1.1 x
  // (475 + 5235.8), about 6282.
  return std::pow(1.1f, static_cast<float>(lvl - 25)) * (25.0f * lin + kCurveAt25);
}

void PlayerExperience::GetExperience(float amount) {
  experienceBank += amount;
  totalXp += amount;
}

void PlayerExperience::Update() {
  if (experienceBank < 1.0f || engine::Time::timeScale() < 0.1f) return;
  const float step = std::floor(experienceToLevelUp * engine::Time::deltaTime());
  // A need of 5 at 0.02 s gives a step of 0, so 1 point is taken. A step of 10 with 3.7 banked
  // takes 3 and leaves 0.7 waiting.
  const float take = step < 1.0f ? 1.0f : std::min(step, std::floor(experienceBank));
  experience += take;
  experienceBank -= take;
  if (experience >= experienceToLevelUp) {
    // The surplus carries over. This must precede LevelUp, which replaces the need.
    experience -= experienceToLevelUp;
    LevelUp();
  }
  UpdateExperienceBar();
}

void PlayerExperience::LevelUp() {
  ++level;
  experienceToLevelUp = ExperienceFunction();
  PlayerManager::Knockback();
  GlobalEntitiesManager::RemoveAllProjectiles();
  if (InGameTutorialManager::InStartTutorial()) {
    InGameTutorialManager::LevelUp();
  } else {
    UpgradeManager::NewChoices(level > 10);
  }
}

void PlayerExperience::UpdateExperienceBar() {
  if (experienceBar) {
    const float fill = experienceToLevelUp > 0.0f ? experience / experienceToLevelUp : 0.0f;
    // An empty bar sits at x = -330 and a full one at 0.
    experienceBar->SetAnchoredPosition({(1.0f - fill) * kBarTravel, kBarY});
  }
  if (levelText) levelText->text = std::to_string(level);
}
