#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/run/helpers/Published.h"

namespace engine {
class AudioSource;
class CanvasGroup;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class BaseSkill;
class SetBonusInfoScreen;

// A skill's button on the loadout page: it opens the skill's card.
class PausMenuLoadoutButton final : public engine::Component {
 public:
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> border;
  engine::Ref<engine::Image> tierBorder;
  engine::Ref<engine::Text> levelText;
  const BaseSkill* skill = nullptr;

  void Init(const BaseSkill& owned);
  void Click();
};

// The in-run pause menu: it pauses the run, muffles the music and offers five tabs (set-bonus
// progress, the hero's stats, the damage meter, settings, the loadout) and surrender.
class PauseMenu final : public Published<PauseMenu> {
 public:
  static constexpr int kTabs = 5;
  static constexpr const char* kPause = "Pause Menu";
  static constexpr const char* baseColor = "#443329";
  static constexpr const char* negativeColor = "#901F16";

  engine::Ref<engine::GameObject> all;
  engine::Ref<engine::CanvasGroup> group;
  std::array<engine::Ref<engine::GameObject>, kTabs> tabs;
  std::array<engine::Ref<engine::Image>, kTabs> tabImages;
  engine::Ref<SetBonusInfoScreen> setBonusInfoScreen;
  engine::Color selectedColor = engine::Color::white();
  engine::Color deselectedColor = engine::Color::white();
  engine::Color deselectColorDarker = engine::Color::white();
  engine::Ref<engine::AudioSource> clickSound;

  // The stats page.
  engine::Ref<engine::Text> damage, health, attackSpeed, size, armour, movespeed, crit, critDmg, range, xpRate;
  // The settings page's check marks.
  engine::Ref<engine::GameObject> music, sfx, damageText, vibrations, joystick, speed100, speed125, performance;

  engine::Ref<engine::CanvasGroup> acceptSurrenderScreen;
  // Makes one loadout button under a grid (the template of the page's buttons).
  std::function<PausMenuLoadoutButton&(engine::Transform&)> loadOutButton;
  engine::Ref<engine::Transform> spellGrid;
  engine::Ref<engine::Transform> synergyGrid;
  engine::Ref<engine::GameObject> synergiesText;

  static void TogglePauseMenu();
  bool IsOpen() const;
  int ActiveTab() const { return activeTab_; }

  void ShowTab(int index);
  void Surrender();
  void AcceptSurrender(bool accept);

  void ToggleMusic();
  void ToggleSFX();
  void ToggleVibrations();
  void ToggleDamageText();
  void ToggleJoystick();
  void PerformanceMode();
  void ToggleSpeed(bool isSpeed100);

  // The stat line of a multiplier: "<color=#443329>25%" for 1.25, "<color=#901F16>-10%" for 0.9.
  static std::string ToPercent(float m);

  // Escape or P open the menu over a running run and close it again.
  void Update() override;

 private:
  void SetTab(int index, bool active);
  void ShowStats();
  void ShowSettings();
  void ShowLoadout();

  int activeTab_ = -1;
  bool open_ = false;
};
