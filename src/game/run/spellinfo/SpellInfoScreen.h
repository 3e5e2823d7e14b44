#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine
class BaseSkill;
class SpellSkill;
class TalentSkill;

// The card of a spell or talent, opened by tapping its icon on the level-up screen or in the
// pause menu's loadout. It does not pause the run itself: the screens it opens over do.
class SpellInfoScreen final : public Published<SpellInfoScreen> {
 public:
  static constexpr int kTypes = 2;
  static constexpr int kShadows = 4;

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::CanvasGroup> group;

  // The spell card.
  engine::Ref<engine::GameObject> spellBar;
  engine::Ref<engine::Text> titel;
  engine::Ref<engine::Image> spellBorder;
  engine::Ref<engine::Image> iconBorder;
  engine::Ref<engine::Image> icon;
  std::array<engine::Ref<engine::Image>, kTypes> typeBars;
  std::array<engine::Ref<engine::Image>, kTypes> typeFrames;
  std::array<engine::Ref<engine::Text>, kTypes> typeTexts;
  // Not owned, owned.
  std::array<std::string, 2> spellBorders{"UI/Card", "UI/CardOwned"};
  std::array<std::string, 2> iconBorders{"UI/IconPlate", "UI/IconPlateOwned"};
  engine::Ref<engine::GameObject> spellGray;

  // The talent card.
  engine::Ref<engine::GameObject> talentBar;
  engine::Ref<engine::Text> talenTitel;
  engine::Ref<engine::Text> talentDescription;
  engine::Ref<engine::Text> typeText;
  engine::Ref<engine::Text> tierText;
  engine::Ref<engine::Image> talentBorder;
  engine::Ref<engine::Image> type;
  engine::Ref<engine::Image> tier;
  engine::Ref<engine::Image> background;
  engine::Ref<engine::Image> talentIcon;
  engine::Ref<engine::Image> talentIconBorder;
  engine::Ref<engine::Image> talentTierBorder;
  std::vector<std::string> tierBorders;  // one sprite per tier
  std::array<engine::Ref<engine::GameObject>, kShadows> shadows;

  static void Show(const BaseSkill& skill);
  void Close();

  bool IsShown() const;

 private:
  void SetSpellData(const SpellSkill& spell);
  void SetTalentData(const TalentSkill& talent);
  void LayShadows();
};
