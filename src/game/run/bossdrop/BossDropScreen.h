#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/run/helpers/Published.h"
#include "game/skills/levelup/SkillList.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class BossDropRoller;

// The reward roll that the death of each of the first three bosses opens: one to three reels
// each win the next upgrade of an owned spell or a waiting final form; the won cards are then
// shown one at a time and applied, a spell upgrade through the level-up screen's lines. While
// a roll runs the run is paused under the key of this object's name; everything of the
// screen runs in real seconds. Skills are shared assets (not owned). Every operation is
// static and does nothing without a screen.
class BossDropScreen : public Published<BossDropScreen> {
 public:
  static constexpr float kBlackFade = 0.5f;          // real seconds
  static constexpr float kRiseDelay = 1.7f;
  static constexpr float kRiseTime = 1.0f;
  static constexpr float kLightFade = 10.0f;
  static constexpr float kMusicDelay = 2.5f;
  static constexpr float kCardTime = 1.0f;
  static constexpr float kHurriedMusicAt = 0.69f;    // of the roll music's length
  static constexpr float kSecondReelChance = 0.1f;
  static constexpr float kBannerStartY = -31.0f;
  static constexpr float kBannerY = 500.0f;
  static constexpr float kHiddenY = -600.0f;         // reels below, the card above (mirrored)
  static constexpr float kReelGap = 220.0f;          // between the middles of two reels

  struct TypeRow {
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> bar;
  };

  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::AudioSource> revealSource;
  engine::Ref<engine::AudioSource> legendarySource;
  engine::Ref<engine::AudioSource> rollerMusic;
  engine::Ref<engine::AudioSource> cymbal;
  engine::Ref<engine::RectTransform> bossDefeated;
  engine::Ref<engine::RectTransform> objects;
  engine::Ref<engine::RectTransform> chosenSkillRT;
  engine::Ref<engine::CanvasGroup> black;
  engine::Ref<engine::Image> backgroundLight;
  engine::Ref<engine::GameObject> bossDropScreen;
  engine::Ref<engine::GameObject> tutorialHand;
  std::vector<engine::Ref<BossDropRoller>> rollers;
  engine::Ref<engine::GameObject> legendaryCard;
  engine::Ref<engine::GameObject> upgradeCard;
  engine::Ref<engine::GameObject> chosenCard;
  engine::Ref<engine::Text> titel;
  engine::Ref<engine::Text> level;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::GameObject> cardParticles;
  std::vector<TypeRow> typeRows;  // upgrade card: one per type of the spell
  engine::Ref<engine::Text> legendaryTitel;
  engine::Ref<engine::Image> legendaryIcon;
  std::vector<TypeRow> legendaryTypeRows;  // final-form card: text and bar
  engine::Ref<engine::GameObject> particle;
  engine::Ref<engine::Button> tapButton;  // the full-screen button

  SkillList queue;  // won rewards not yet shown, in order of winning
  const BaseSkill* chosenSkill = nullptr;
  int state = 0;  // 0 while reels roll, 1 while cards are shown
  bool hasAnimatedChosenSkill = false;
  bool hasPlayedEnd = true;
  bool inBossDrop = false;
  int rolledReels = 0;  // the reels started by this roll: the first ones

  // A boss other than the last died: the roll opens, unless nothing is left to upgrade.
  static void Show();
  static void AddToQueue(const BaseSkill& skill);
  // The next card: true when one shows or no roll runs; false when the roll just closed.
  static bool CheckQueue();
  // 1 + a 10% second reel + the research's extra chance, at most the candidates.
  static int GetNumberOfRollers();
  static bool InBossDrop() { return inst && inst->inBossDrop; }
  // Where reel `i` of `shown` stands: the shown reels side by side around the middle.
  static float ReelX(int i, int shown) { return (static_cast<float>(i) - static_cast<float>(shown - 1) / 2.0f) * kReelGap; }

  // The full-screen button.
  void ClickAnyWhere();
  // Applies the shown card.
  void Continue();
  // Every reel of this roll has stopped (a reel counts from its start, before it shows).
  bool AllShownStopped() const;

 private:
  void ShowChosenCard(const BaseSkill& skill);
  void FillUpgradeCard(const BaseSkill& skill);
  void FillLegendaryCard(const BaseSkill& skill);
  void Close();
  void Hurry();
  engine::Routine PlayMusic();
  const std::string& Key() const { return gameObject().name(); }
};

// The endless scene's roll: the same screen.
class EndlessBossDropScreen final : public BossDropScreen {};
