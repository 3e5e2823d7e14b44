/*
 * Opens and closes the pause menu over a run, fills its pages and applies the settings changed
 * there. A key press leads through Update to TogglePauseMenu, which muffles the music, sets the
 * time scale under the menu's own key and, on opening, selects the first tab. Page changes go
 * through SetTab, which refills a page from the run's current data whenever it becomes active. The
 * setting toggles flip a shared InGameSettings flag first and then redraw its mark. References to
 * interface objects may be empty, so they are tested before use.
 */
#include "game/run/pause/PauseMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenManager.h"
#include "game/run/meter/DPSManager.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/pause/SetBonusInfoScreen.h"
#include "game/run/player/PlayerHealth.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/spellinfo/SpellInfoScreen.h"
#include "game/shell/debug/DEBUGGER.h"
#include "game/shell/settings/InGameSettings.h"
#include "game/shell/ui/UIAnimator.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/NeutralManager.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace {

constexpr const char* kLowPass = "pause";
constexpr float kSurrenderY = 80.0f;

void Mark(const engine::Ref<engine::GameObject>& mark, bool on) {
  if (mark) mark->SetActive(on);
}

void Line(const engine::Ref<engine::Text>& text, float m) {
  if (text) text->text = PauseMenu::ToPercent(m);
}

}  // namespace

void PausMenuLoadoutButton::Init(const BaseSkill& owned) {
  // Only the address is kept, so the skill must outlive the button, or Click would pass on a
  // dangling reference.
  skill = &owned;
  const bool talent = owned.skillType == BaseSkill::SkillType::Talent;
  if (tierBorder) tierBorder->gameObject().SetActive(talent);
  if (const auto* t = dynamic_cast<const TalentSkill*>(&owned); t && talent) {
    if (levelText) levelText->gameObject().SetActive(false);
    if (icon) icon->sprite = t->Data().icon;
    if (border) border->sprite = t->iconBorder;
    if (tierBorder) tierBorder->sprite = t->iconTierBorder;
    return;
  }
  const auto* spell = dynamic_cast<const SpellSkill*>(&owned);
  // A skill that is neither a talent nor a spell leaves the icon and level text as they were.
  if (!spell) return;
  if (levelText) levelText->gameObject().SetActive(true);
  const FinalUpgradeSkill* final = spell->finalUpgrade.get();
  const auto& finals = UpgradeManager::GetAllFinalSkills();
  // A spell counts as maxed once its own final upgrade is found in the manager's list; one without
  // a final upgrade keeps showing its level.
  const bool maxed = final && std::find(finals.begin(), finals.end(), final) != finals.end();
  if (icon) icon->sprite = maxed ? final->Data().icon : spell->Data().icon;
  if (levelText) levelText->text = maxed ? "MAX" : std::to_string(spell->level);
}

void PausMenuLoadoutButton::Click() {
  if (skill) SpellInfoScreen::Show(*skill);
}

std::string PauseMenu::ToPercent(float m) {
  const std::string neutral = std::string("<color=") + baseColor + ">";
  // NaN fails every comparison, so without this test it would reach the last return and be cast to
  // int, which is undefined.
  if (std::isnan(m) || m == 1.0f) return neutral + "0%";
  // Rounds to a whole percent, in the default rounding mode with halves going to the even number:
  // 1.125 gives 12.5 and shows as 12%.
  if (m > 1.0f) return neutral + std::to_string(static_cast<int>(std::nearbyint((m - 1.0f) * 100.0f))) + "%";
  return std::string("<color=") + negativeColor + ">-" + std::to_string(static_cast<int>(std::nearbyint((1.0f - m) * 100.0f))) + "%";
}

bool PauseMenu::IsOpen() const { return open_; }

void PauseMenu::TogglePauseMenu() {
  PauseMenu* m = inst.get();
  if (!m) return;
  const bool opening = !m->open_;
  // Set before the animation starts, because the hide callback reads open_ to tell whether the
  // menu has been opened again.
  m->open_ = opening;
  InGameMusicManager::LowpassMusic(opening, kLowPass);
  // The scale is set under the menu's own key: 0 stops the run, 1 gives up this menu's hold.
  TimeScaleManager::SetTimeScale(opening ? 0.0f : 1.0f, kPause);
  if (!opening) {
    if (InGameAudioManager* audio = InGameAudioManager::inst.get()) audio->ClickSound(false);
    engine::Ref<PauseMenu> self(m);
    const auto hide = [self] {
      // Opened again while it slid out: it stays.
      if (self && !self->open_ && self->all) self->all->SetActive(false);
    };
    if (engine::CanvasGroup* g = m->group.get()) {
      UIAnimator::AnimateUIOut(*g, 0.0f, hide);
    } else {
      // Without a group there is nothing to slide out, so the menu is switched off at once.
      hide();
    }
    return;
  }
  if (engine::AudioSource* click = m->clickSound.get()) click->Play();
  if (m->all) m->all->SetActive(true);
  if (engine::CanvasGroup* g = m->group.get()) UIAnimator::AnimateUIIn(*g, 0.0f);
  // Each opening starts on the first tab, whichever was active at the last close.
  for (int i = 0; i < kTabs; ++i) m->SetTab(i, i == 0);
}

// Either key works. The open state is tested before the time scale, since the menu's own scale of
// 0 would otherwise keep the key from closing it.
void PauseMenu::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) && !engine::Input::GetKeyDown(engine::KeyCode::P)) return;
  // Only over a running run: the level-up, reward and end screens hold it paused already.
  if (open_ || TimeScaleManager::Product() > 0.0f) TogglePauseMenu();
}

// Switches the other tabs off before the chosen one is filled. An index outside 0 to 4 leaves all
// tabs off and activeTab_ unchanged, as SetTab ignores it.
void PauseMenu::ShowTab(int index) {
  if (engine::AudioSource* click = clickSound.get()) click->Play();
  for (int i = 0; i < kTabs; ++i) {
    if (i != index) SetTab(i, false);
  }
  SetTab(index, true);
}

void PauseMenu::SetTab(int index, bool active) {
  if (index < 0 || index >= kTabs) return;
  const size_t i = static_cast<size_t>(index);
  if (tabs[i]) tabs[i]->SetActive(active);
  if (engine::Image* button = tabImages[i].get()) {
    // An unselected button gets the darker colour from index 3 on (settings and loadout), the
    // normal one below that.
    button->color = active ? selectedColor : index >= 3 ? deselectColorDarker : deselectedColor;
  }
  // Switching a tab off ends here, so activeTab_ changes only when a tab is selected and no hidden
  // page is refilled.
  if (!active) return;
  activeTab_ = index;
  switch (index) {
    case 0:
      if (SetBonusInfoScreen* page = setBonusInfoScreen.get()) page->Show();
      break;
    case 1: ShowStats(); break;
    case 2: DPSManager::ShowData(); break;
    case 3: ShowSettings(); break;
    case 4: ShowLoadout(); break;
    default: break;
  }
}

void PauseMenu::ShowStats() {
  const PlayerModManager* mods = PlayerStaticData::ModManager();
  // Without a player manager each of these stats counts as 1, which ToPercent shows as 0%.
  const auto mod = [mods](ModManager::ModType kind) { return mods ? mods->GetMod(kind) : 1.0f; };
  using Kind = ModManager::ModType;
  Line(damage, mod(Kind::Damage));
  const PlayerHealth* hp = PlayerStaticData::PlayerHealth();
  Line(health, hp ? hp->GetMaxHealthMod(false) : 1.0f);
  Line(attackSpeed, mod(Kind::AttackSpeed));
  Line(size, mod(Kind::Size));
  Line(armour, mod(Kind::Armour));
  Line(movespeed, mod(Kind::MoveSpeed));
  Line(range, mod(Kind::Range));
  const float baseXp = PlayerStaticData::BaseXPMod();
  // Divides the base rate out so that only gains on top of it show: a total of 2.5 over a base of
  // 2 gives 1.25, shown as 25%. A base of 0 skips the division.
  Line(xpRate, baseXp != 0.0f ? mod(Kind::XpRate) / baseXp : mod(Kind::XpRate));
  // The chance is a fraction, and adding 1 makes ToPercent print the fraction itself: 0.15 becomes
  // 1.15 and shows as 15%.
  Line(crit, 1.0f + NeutralManager::CritChance());
  Line(critDmg, NeutralManager::CritDamageMod());
}

// Sets every mark from its flag. The two speed marks share one flag, so exactly one of them is on.
void PauseMenu::ShowSettings() {
  Mark(music, InGameSettings::playMusic);
  Mark(sfx, InGameSettings::playSFX);
  Mark(damageText, InGameSettings::showDamageText);
  Mark(vibrations, InGameSettings::vibrations);
  Mark(joystick, InGameSettings::joystick);
  Mark(speed100, InGameSettings::speed100);
  Mark(speed125, !InGameSettings::speed100);
  Mark(performance, InGameSettings::performanceMode);
}

void PauseMenu::ToggleMusic() {
  InGameSettings::playMusic = !InGameSettings::playMusic;
  Mark(music, InGameSettings::playMusic);
  // Called after the flip because it takes no argument and so can't be told the new value here.
  InGameAudioManager::ApplySettings();
}

void PauseMenu::ToggleSFX() {
  InGameSettings::playSFX = !InGameSettings::playSFX;
  Mark(sfx, InGameSettings::playSFX);
  InGameAudioManager::ApplySettings();
}

void PauseMenu::ToggleVibrations() {
  InGameSettings::vibrations = !InGameSettings::vibrations;
  Mark(vibrations, InGameSettings::vibrations);
  DEBUGGER::UpdateShowIndex();
}

void PauseMenu::ToggleDamageText() {
  InGameSettings::showDamageText = !InGameSettings::showDamageText;
  Mark(damageText, InGameSettings::showDamageText);
}

void PauseMenu::ToggleJoystick() {
  InGameSettings::joystick = !InGameSettings::joystick;
  Mark(joystick, InGameSettings::joystick);
}

void PauseMenu::PerformanceMode() {
  InGameSettings::performanceMode = !InGameSettings::performanceMode;
  Mark(performance, InGameSettings::performanceMode);
}

// The in-game clock reads the flag every frame, so the run's speed changes at once.
void PauseMenu::ToggleSpeed(bool isSpeed100) {
  InGameSettings::speed100 = isSpeed100;
  Mark(speed100, isSpeed100);
  Mark(speed125, !isSpeed100);
}

void PauseMenu::ShowLoadout() {
  for (const auto& grid : {spellGrid, synergyGrid}) {
    engine::Transform* t = grid.get();
    if (!t) continue;
    // Runs from the last child to the first, as an immediate removal would shift the indices of
    // the children behind it. Without the emptying, each visit would add the buttons a second
    // time.
    for (int i = t->childCount(); i-- > 0;) engine::DestroyImmediate(&t->GetChild(i)->gameObject());
  }
  bool talents = false;
  for (const BaseSkill* skill : UpgradeManager::GetAllAcquiredSkills()) {
    if (!skill) continue;
    const bool talent = skill->skillType == BaseSkill::SkillType::Talent;
    engine::Transform* grid = (talent ? synergyGrid : spellGrid).get();
    // Calling an empty std::function throws, so a missing template skips the button just as a
    // missing grid does.
    if (!grid || !loadOutButton) continue;
    loadOutButton(*grid).Init(*skill);
    // Set only after a talent's button was made, so the synergies heading never stands over an
    // empty grid.
    talents = talents || talent;
  }
  Mark(synergiesText, talents);
}

// Only brings up the question; the run goes on until AcceptSurrender is called with true.
void PauseMenu::Surrender() {
  engine::CanvasGroup* screen = acceptSurrenderScreen.get();
  if (!screen) return;
  screen->gameObject().SetActive(true);
  UIAnimator::AnimateUIIn(*screen, kSurrenderY);
}

void PauseMenu::AcceptSurrender(bool accept) {
  if (accept) {
    EndscreenManager::OnGameEnd(false);
    return;
  }
  engine::CanvasGroup* screen = acceptSurrenderScreen.get();
  if (!screen) return;
  engine::Ref<engine::CanvasGroup> ref(screen);
  // The question is switched off only when its slide-out has finished, and the Ref is tested
  // because the screen may be gone by then. The pause menu itself stays open.
  UIAnimator::AnimateUIOut(*screen, kSurrenderY, [ref] {
    if (ref) ref->gameObject().SetActive(false);
  });
}
