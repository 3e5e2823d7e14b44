#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "game/heroes/talentpage/TalentButton.h"
#include "game/run/helpers/Published.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine
class Character;
class CharacterTalent;

namespace Base {

class TalentPage;

// The detail panel of one talent: its name, what it does, and the pick button.
class TalentInfo final : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::Text> talentName, talentDescription;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<TalentPage> page;
  CharacterTalent* talent = nullptr;
  engine::Vector2 startPos{};

  // 22 above 30 characters, 40 below 16, else 30: long names still fit one line.
  static int NameFontSize(const std::string& name);
  // The pick button shows only for an enabled talent while the hero has free points.
  void Show(CharacterTalent& talent, TalentButton::State state, bool canClick);
  void OnClick();
  void Close();
  void SetStartPosition();

 private:
  int shown_ = 0;
};

// A hero's talent tree: up to seven tiers of one to three talents, joined by arrows. The
// hero's free points pick enabled talents; a picked talent opens talents of the next tier.
// The whole tree resets for gems.
class TalentPage final : public Published<TalentPage> {
 public:
  static constexpr int kTiers = 7;
  static constexpr int kColumns = 3;
  static constexpr int kResetGems = 50;
  static constexpr const char* kResetPurchaseId = "reset_hero_talent";

  engine::Ref<engine::CanvasGroup> canvasGroup, confirmTalentReset;
  engine::Vector2 startPos{};
  engine::Ref<engine::Transform> rowParent;
  engine::Ref<TalentInfo> info;
  engine::Ref<engine::Text> unspentTalentPointText, gemAmount, heroName;

  std::array<std::array<engine::Ref<TalentButton>, kColumns>, kTiers> sortedTalents{};
  std::map<CharacterTalent*, engine::Ref<TalentButton>> buttonDict;
  std::vector<engine::Ref<engine::GameObject>> trashBin;
  std::array<int, kTiers> rowAmounts{};
  std::shared_ptr<Character> currentCharacter;
  // Runs when the page has closed (the hero page refreshes its talent mark).
  std::function<void()> onClosed;

  // Builds the page, its detail panel and its reset confirmation on `canvas`, hidden.
  static TalentPage& Build(engine::Transform& canvas);

  void Show(std::shared_ptr<Character> hero);
  void Close();
  void CreateTalents(Character& hero);
  TalentButton::ArrowState GetArrowState(int tier, int index) const;
  void OnTalentActive(CharacterTalent& talent);
  void SetAllEnabledNextTier(int tier);
  void ShowTalentInfo(CharacterTalent& talent);
  int TotalTalentPointsSpent() const;
  void UpdateUnspentTalentPointsText(const Character& hero);
  void ShowResetConfirmation();
  void Yes();
  void No();
  void ClearTrash();
  void SetStartPosition();

  bool IsOpen() const;
  TalentButton* ButtonAt(int tier, int index) const;

 private:
  void UpdateStates();
  // The row and button objects come from the layout, which knows their look.
  engine::GameObject& MakeRow(int tier);
  TalentButton& MakeButton(engine::GameObject& row, int index);
};

}  // namespace Base
