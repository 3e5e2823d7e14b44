/*
 * Runs a boss reward from the reel roll to the last won card. Show resets the state, pauses the
 * run and starts the reels; rewards arrive through AddToQueue, and ClickAnyWhere either hurries
 * the reels or moves on to the cards. CheckQueue then takes one reward off the queue,
 * ShowChosenCard fills a card for it and Continue applies it. A final form leads straight to the
 * next card, while a spell upgrade hides the screen with inBossDrop still set, so a later
 * CheckQueue can reopen it. Tweens and waits use real time because the time scale is 0 meanwhile.
 */
#include "game/run/bossdrop/BossDropScreen.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/bossdrop/BossDropRoller.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SkillData.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/SpellTypeData.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/UpgradeManager.h"

namespace {

using engine::Tweens;

// The helpers here skip an empty reference, so a scene without a certain light, sound or label
// still runs the roll.
void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Ref<T>& c, bool shown) {
  if (T* p = c.get()) p->gameObject().SetActive(shown);
}

void PlayOn(const engine::Ref<engine::AudioSource>& s) {
  if (engine::AudioSource* a = s.get()) a->Play();
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (engine::Text* p = t.get()) p->text = text;
}

void SetSprite(const engine::Ref<engine::Image>& i, const std::string& sprite) {
  if (engine::Image* p = i.get()) p->sprite = sprite;
}

void Rise(engine::RectTransform& rt, float y, float delay) {
  Tweens::AnchorPosY(rt, y, BossDropScreen::kRiseTime)
      .SetEase(engine::Ease::InOutCubic)
      .SetDelay(delay)
      .SetUnscaled(true)
      .SetTarget(rt);
}

// The type rows of a card: one per type of the skill, the rest hidden.
void FillTypes(std::vector<BossDropScreen::TypeRow>& rows, const BaseSkill& skill, bool frames) {
  // With two types and three rows, rows 0 and 1 are filled and row 2 is hidden; types beyond the
  // rows are dropped. A null type hides its row too.
  const auto& types = skill.Data().types;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SpellTypeData* type = i < types.size() ? types[i].get() : nullptr;
    BossDropScreen::TypeRow& row = rows[i];
    SetShown(row.text, type != nullptr);
    SetShown(row.bar, type != nullptr);
    if (frames) SetShown(row.frame, type != nullptr);
    if (!type) continue;
    SetText(row.text, type->name());
    SetSprite(row.bar, type->bar);
    if (frames) SetSprite(row.frame, type->spellFrame);
  }
}

}  // namespace

void BossDropScreen::Show() {
  BossDropScreen* s = inst.get();
  // Nothing has changed before this check, so a refused roll neither pauses the run nor touches
  // the music.
  if (!s || !FinalUpgradeManager::HasSkillsToUpgrade()) return;
  s->inBossDrop = true;
  s->queue.clear();
  InGameMusicManager::StartBossRoller();
  PlayOn(s->audioSource);
  SetShown(s->backgroundLight, false);
  s->hasAnimatedChosenSkill = false;
  SetShown(s->bossDropScreen, true);
  SetShown(s->chosenCard, false);
  s->state = 0;
  TimeScaleManager::SetTimeScale(0.0f, s->Key());

  if (engine::CanvasGroup* b = s->black.get()) {
    b->SetAlpha(0.0f);
    Tweens::Fade(*b, 1.0f, kBlackFade).SetUnscaled(true).SetTarget(*b);
  }
  if (engine::RectTransform* banner = s->bossDefeated.get()) {
    banner->SetAnchoredPosition({0.0f, kBannerStartY});
    Rise(*banner, kBannerY, kRiseDelay);
  }
  if (engine::RectTransform* reels = s->objects.get()) {
    reels->SetAnchoredPosition({0.0f, kHiddenY});
    engine::Ref<BossDropScreen> ref(s);
    Rise(*reels, 0.0f, kRiseDelay);
    // An empty tween serves as a timer: after 1.7 + 1.0 = 2.7 real seconds, when the reels have
    // risen, it turns the light on at alpha 0 and fades it in. The callback holds a Ref because
    // the screen may be gone by then.
    Tweens::To<float>([] { return 0.0f; }, [](float) {}, 1.0f, kRiseDelay + kRiseTime)
        .SetUnscaled(true)
        .SetTarget(*reels)
        .OnComplete([ref] {
          BossDropScreen* self = ref.get();
          engine::Image* light = self ? self->backgroundLight.get() : nullptr;
          if (!light) return;
          light->gameObject().SetActive(true);
          light->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
          Tweens::Fade(*light, 1.0f, kLightFade).SetUnscaled(true).SetTarget(*light);
        });
  }

  s->StartCoroutine(s->PlayMusic());
  const int n = GetNumberOfRollers();
  s->rolledReels = n;
  for (size_t i = 0; i < s->rollers.size(); ++i) {
    BossDropRoller* roller = s->rollers[i].get();
    if (!roller) continue;
    roller->isCompleted = false;
    roller->scrollIndex = 0;
    if (auto* rt = roller->GetComponent<engine::RectTransform>()) {
      // With n = 3 the reels stand at x = -220, 0 and 220, with n = 2 at -110 and 110; y is kept.
      rt->SetAnchoredPosition({ReelX(static_cast<int>(i), n), rt->anchoredPosition().y});
    }
    if (static_cast<int>(i) < n) {
      roller->StartCoroutine(roller->ActiveTimer(static_cast<int>(i)));
    } else {
      roller->Hide();
    }
  }
}

// Clearing hasPlayedEnd after the wait arms the music jump in ClickAnyWhere. On the first roll,
// where the flag starts out true, an earlier tap hurries the reels but leaves the music alone.
engine::Routine BossDropScreen::PlayMusic() {
  co_await engine::WaitForSecondsRealtime(kMusicDelay);
  hasPlayedEnd = false;
  PlayOn(rollerMusic);
}

// The two chances are independent, so n lies between 1 and 3 before the cap. For instance, u1 =
// 0.05 adds a reel; if u2 misses its chance n is 2, and a single unique spell brings it back to 1.
int BossDropScreen::GetNumberOfRollers() {
  const float u1 = engine::Random::value();
  const float u2 = engine::Random::value();
  int n = 1;
  if (u1 < kSecondReelChance) ++n;
  if (u2 < InGameMageTowerManager::GetExtraRollChance()) ++n;
  return std::min(n, FinalUpgradeManager::UniqueSpells());
}

void BossDropScreen::AddToQueue(const BaseSkill& skill) {
  BossDropScreen* s = inst.get();
  if (!s) return;
  SetShown(s->tutorialHand, InGameTutorialManager::InTutorialScene());
  s->queue.push_back(&skill);
}

bool BossDropScreen::AllShownStopped() const {
  // A started reel shows only after its beam: until then a tap must not take an empty roll
  // for a finished one.
  for (size_t i = 0; i < rollers.size() && static_cast<int>(i) < rolledReels; ++i) {
    // A missing roller counts as stopped, so an empty slot cannot hold back the cards.
    if (const BossDropRoller* roller = rollers[i].get(); roller && !roller->isCompleted) return false;
  }
  return true;
}

void BossDropScreen::Hurry() {
  for (const auto& r : rollers) {
    if (BossDropRoller* roller = r.get()) roller->CompleteAnimation();
  }
}

void BossDropScreen::ClickAnyWhere() {
  if (!inBossDrop) return;
  if (state == 1) {
    Continue();
    return;
  }
  // An empty queue with every reel stopped can only follow a reel that found nothing to
  // win; the cards step then closes the roll instead of leaving the run paused for good.
  if (queue.empty() && !AllShownStopped()) {
    Hurry();
    // The jump happens once per arming: a 10 s clip is started again at 6.9 s.
    if (!hasPlayedEnd) {
      PlayOn(cymbal);
      hasPlayedEnd = true;
      if (engine::AudioSource* m = rollerMusic.get()) {
        m->Play();
        if (const engine::AudioClip* clip = m->clip()) {
          m->SetTime(static_cast<float>(clip->duration() * kHurriedMusicAt));
        }
      }
    }
    return;
  }
  // Once a reward is queued, a tap is ignored until the remaining reels have stopped.
  if (!AllShownStopped()) return;
  SetShown(tutorialHand, false);
  SetShown(chosenCard, true);
  state = 1;
  CheckQueue();
}

bool BossDropScreen::CheckQueue() {
  BossDropScreen* s = inst.get();
  if (!s || !s->inBossDrop) return true;
  if (s->queue.empty()) {
    s->inBossDrop = false;
    s->Close();
    return false;
  }
  const BaseSkill* next = s->queue.front();
  s->queue.erase(s->queue.begin());
  s->ShowChosenCard(*next);
  return true;
}

void BossDropScreen::ShowChosenCard(const BaseSkill& skill) {
  chosenSkill = &skill;
  // Pauses and shows the screen again, because Continue closes it after a spell upgrade and Close
  // sets the scale back to 1.
  TimeScaleManager::SetTimeScale(0.0f, Key());
  SetShown(bossDropScreen, true);
  // Only the first card of a roll slides in, from y = 600 to 0, while the reels drop to -600;
  // later cards change their contents in place.
  if (!hasAnimatedChosenSkill) {
    hasAnimatedChosenSkill = true;
    if (engine::RectTransform* card = chosenSkillRT.get()) {
      card->SetAnchoredPosition({0.0f, -kHiddenY});
      Rise(*card, 0.0f, 0.0f);
    }
    if (engine::RectTransform* reels = objects.get()) Rise(*reels, kHiddenY, 0.0f);
    if (engine::Image* light = backgroundLight.get()) {
      // The ten-second fade-in may still be running and would pull the alpha the other way.
      Tweens::Kill(*light);
      engine::Ref<engine::Image> ref(light);
      Tweens::Fade(*light, 0.0f, kCardTime).SetUnscaled(true).SetTarget(*light).OnComplete([ref] {
        if (engine::Image* l = ref.get()) l->gameObject().SetActive(false);
      });
    }
  }
  SetShown(cardParticles, true);
  if (engine::GameObject* p = cardParticles.get(); p && chosenSkillRT) {
    // The emitter spans the card: its edges at -0.5 and +0.5 of the card's width.
    if (auto* rt = p->GetComponent<engine::RectTransform>()) {
      rt->SetSizeDelta({chosenSkillRT->rect().width, rt->sizeDelta().y});
    }
  }
  // FillLegendaryCard and Continue cast on the strength of this value, so a skill marked
  // FinalUpgrade must really be a FinalUpgradeSkill.
  if (skill.skillType == BaseSkill::SkillType::FinalUpgrade) {
    FillLegendaryCard(skill);
    PlayOn(legendarySource);
  } else {
    FillUpgradeCard(skill);
  }
  PlayOn(revealSource);
}

void BossDropScreen::FillUpgradeCard(const BaseSkill& skill) {
  SetShown(particle, false);
  SetShown(legendaryCard, false);
  SetShown(upgradeCard, true);
  SetText(titel, skill.skillName);
  SetSprite(icon, skill.Data().Icon());
  FillTypes(typeRows, skill, true);
  // The level from the upgrade lines: a card shown while the lines close comes before the
  // spell's own count rises.
  int current = 0;
  // A spell with a level above 0 counts 1 plus the levels of its lines: lines at 2 and 1 give 4.
  // Other skills show 0.
  if (const auto* spell = dynamic_cast<const SpellSkill*>(&skill); spell && spell->level > 0) {
    current = 1;
    for (const auto& line : spell->upgrades) current += line.currentLevel;
  }
  SetText(level, std::to_string(current) + "/" + std::to_string(UpgradeManager::MAX_SPELL_LEVEL));
}

void BossDropScreen::FillLegendaryCard(const BaseSkill& skill) {
  SetShown(particle, true);
  SetShown(upgradeCard, false);
  SetShown(legendaryCard, true);
  SetText(legendaryTitel, skill.skillName);
  SetSprite(legendaryIcon, static_cast<const FinalUpgradeSkill&>(skill).icon);
  FillTypes(legendaryTypeRows, skill, false);
}

void BossDropScreen::Continue() {
  const BaseSkill* skill = chosenSkill;
  if (!skill) {
    CheckQueue();
    return;
  }
  // Cleared before CheckQueue, which may already set the next card's skill; clearing afterwards
  // would lose it. It also keeps a second tap from applying the same reward twice.
  chosenSkill = nullptr;
  if (skill->skillType == BaseSkill::SkillType::FinalUpgrade) {
    // The next card is already up, or the screen closed, when this reward is applied. The music
    // changes here only if this was the last card.
    if (!CheckQueue()) InGameMusicManager::Change();
    skill->PickSkill(true);
    static_cast<const FinalUpgradeSkill*>(skill)->TriggerFinalQuest();
    return;
  }
  skill->PickSkill(true);
  UpgradeManager::HideBackButton();
  Close();
}

// Does nothing when the screen is already hidden: after a last card with a spell upgrade, Continue
// has released the pause before CheckQueue gets here.
void BossDropScreen::Close() {
  engine::GameObject* screen = bossDropScreen.get();
  if (!screen || !screen->activeSelf()) return;
  screen->SetActive(false);
  TimeScaleManager::SetTimeScale(1.0f, Key());
}
