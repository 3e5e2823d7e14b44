#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class TalentSkill;
class UIParticleEmitter;

// The research screen at the start of a normal level: the temple's free tier-2 talent and the
// seer's element. The run waits under the pause "MT" until it is closed; with nothing to show
// it closes itself at once.
class InGameTempleBonus final : public Published<InGameTempleBonus> {
 public:
  static constexpr const char* kPause = "MT";
  static constexpr int kShadows = 4;

  engine::Ref<engine::GameObject> screen;

  // The temple section.
  engine::Ref<engine::GameObject> temple;
  engine::Ref<engine::Text> talentTitle, talentDescription, typeText, tierText;
  std::array<engine::Ref<engine::GameObject>, kShadows> shadows;
  engine::Ref<engine::Image> background, type, tier, frame, icon, iconBorder, iconTierBorder;
  std::vector<std::string> tierBorders;  // one sprite per tier
  engine::Ref<UIParticleEmitter> particles;

  // The seer's section; its effect takes the element's colours.
  engine::Ref<engine::GameObject> seer;
  engine::Ref<engine::Text> seerText, seerTitle;
  engine::Ref<engine::Image> seerBorder, seerBackground, seerIcon;
  engine::Ref<UIParticleEmitter> elementEffect;

  engine::Ref<engine::Button> startButton;
  std::function<void()> startGame;
  const TalentSkill* templeTalent = nullptr;

  void Show(std::function<void()> onStart);
  void Close();

 private:
  void ShowTemple(const TalentSkill& talent);
};
