/*
 * Runs one reel from beam to reward. ActiveTimer resets the reel, waits, then enables the
 * animator, whose events reach UpdateIcons by message name. scrollIndex counts those steps and
 * decides when the reward is drawn and Stop is started. Stop lets the animation run on briefly,
 * then records and queues the skill and raises isCompleted, which IsCompleted reports to callers.
 */
#include "game/run/bossdrop/BossDropRoller.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SkillData.h"
#include "game/skills/levelup/FinalUpgradeManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// A slot without an icon stays clear rather than showing a blank block.
void SetIcon(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (engine::Image* i = image.get()) {
    i->sprite = sprite;
    i->color.a = sprite.empty() ? 0.0f : 1.0f;
  }
}

}  // namespace

void BossDropRoller::Awake() { DefineMessage("UpdateIcons", [this] { UpdateIcons(); }); }

std::string BossDropRoller::IconOf(const BaseSkill* skill) {
  if (!skill) return {};
  // The kind is checked before the static_cast, since the cast itself verifies nothing.
  if (skill->skillType == BaseSkill::SkillType::FinalUpgrade) {
    return static_cast<const FinalUpgradeSkill*>(skill)->icon;
  }
  if (skill->skillType == BaseSkill::SkillType::Spell) return skill->Data().Icon();
  return {};
}

engine::Routine BossDropRoller::ActiveTimer(int index) {
  SetShown(beam, true);
  isCompleted = false;
  reward = nullptr;
  co_await engine::WaitForSecondsRealtime(kBeamWait);
  SetShown(all, true);
  if (engine::Animator* b = beamAr.get()) b->Play("BEAMSTART");
  SetShown(selectedGameObject, false);
  SetShown(beam, false);
  co_await engine::WaitForSecondsRealtime(kStartWait);
  // The stagger adds to the fixed waits: reel 2 starts scrolling after 0.25 + 2.0 + 2 * 0.5 = 3.25
  // real seconds.
  co_await engine::WaitForSecondsRealtime(kStagger * static_cast<float>(index));
  if (engine::AudioSource* s = audioS.get()) {
    s->SetPitch(1.0f + kPitchStep * static_cast<float>(index));
    s->Play();
  }
  if (engine::AudioSource* s = audioVald.get()) s->SetPitch(1.0f + kStopPitchStep * static_cast<float>(index));
  SetShown(beam, true);
  SetShown(all, true);
  if (engine::Animator* a = ar.get()) {
    // Reel 2 plays at 1 - 0.1 * 2 = 0.8 speed, so its scroll events also come further apart.
    a->SetSpeed(1.0f - kSlowdown * static_cast<float>(index));
    a->SetEnabled(true);
  }
  scrollIndex = 0;
  AssignIcons();
}

// Each draw is passed to the next one, across the row boundary too.
void BossDropRoller::AssignIcons() {
  const BaseSkill* previous = nullptr;
  for (auto* row : {&firstRowIcons, &secondRowIcons}) {
    for (const auto& icon : *row) {
      previous = FinalUpgradeManager::GetRandomSkill(previous);
      SetIcon(icon, IconOf(previous));
    }
  }
}

void BossDropRoller::UpdateIcons() {
  // A late event of an animation being stopped must not draw a second reward.
  if (scrollIndex >= ScrollAmount) return;
  ++scrollIndex;
  const BaseSkill* previous = nullptr;
  for (size_t j = 0; j < firstRowIcons.size() && j < secondRowIcons.size(); ++j) {
    // The first row must copy the second row's sprite before that slot is redrawn below, or the
    // icon would not appear to move on.
    if (engine::Image* second = secondRowIcons[j].get()) SetIcon(firstRowIcons[j], second->sprite);
    // On step 7, slots 0 and 1 still get random icons, slot 2 gets the reward, and the return
    // leaves later slots as they were.
    if (j == kRewardSlot && scrollIndex == ScrollAmount) {
      const BaseSkill* chosen = FinalUpgradeManager::GetChosenSkill();
      SetIcon(secondRowIcons[j], IconOf(chosen));
      StartCoroutine(Stop(chosen));
      return;
    }
    previous = FinalUpgradeManager::GetRandomSkill(previous);
    SetIcon(secondRowIcons[j], IconOf(previous));
  }
}

engine::Routine BossDropRoller::Stop(const BaseSkill* skill) {
  if (engine::Animator* b = beamAr.get()) b->Play("Reverse");
  co_await engine::WaitForSecondsRealtime(kStopWait);
  // Until this point the animator keeps running and Scrolling() stays true; steps arriving
  // meanwhile are dropped by the guard in UpdateIcons.
  if (engine::Animator* a = ar.get()) a->SetEnabled(false);
  if (engine::AudioSource* s = audioS.get()) s->Stop();
  reward = skill;
  // Without a skill nothing is queued, yet the reel still completes.
  if (skill) BossDropScreen::AddToQueue(*skill);
  SetShown(selectedGameObject, true);
  if (engine::AudioSource* s = audioVald.get()) {
    const bool legendary = skill && skill->skillType == BaseSkill::SkillType::FinalUpgrade;
    s->SetClip(legendary ? valdLegendary : valdBasic);
    s->Play();
  }
  if (secondRowIcons.size() > kRewardSlot) {
    if (engine::Image* won = secondRowIcons[kRewardSlot].get()) SetIcon(selected, won->sprite);
  }
  SetShown(beam, false);
  // Set last, so whoever sees the reel completed also finds the reward set and queued.
  isCompleted = true;
}

void BossDropRoller::CompleteAnimation() {
  // A count of 3 jumps to 6, and the next step makes it 7 and draws the reward. Counts of 5 and
  // above stay, so a stopped reel is never reopened.
  if (scrollIndex <= kHurryFrom) scrollIndex = ScrollAmount - 1;
}

bool BossDropRoller::IsCompleted(bool& completed) const {
  completed = isCompleted;
  const engine::GameObject* a = all.get();
  return a && a->activeSelf();
}

void BossDropRoller::Hide() {
  SetShown(all, false);
  SetShown(beam, false);
}

bool BossDropRoller::Scrolling() const {
  const engine::Animator* a = ar.get();
  return a && a->enabled();
}
