/*
 * Adds the normal level's rules to the shared end sequence. SetSpecificData runs first and fixes
 * the streak, first win and hero bounty factors as members; the experience total, the shown list
 * of factors and the hand-off record read them afterwards, so that order has to stay. A win can
 * first lead to the arena offer: accepting carries the run's data into the next scene, declining
 * resumes the ordinary end screen.
 */
#include "game/run/endscreen/EndscreenBaseGame.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/base/QuestStatic.h"
#include "game/heroes/Character.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/chests/InGameChestManager.h"
#include "game/run/clock/TimeManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/endscreen/EndscreenRewards.h"
#include "game/run/endscreen/EndscreenUI.h"
#include "game/run/endscreen/InGameArchiveManager.h"
#include "game/run/endscreen/QuestChecker.h"
#include "game/run/handoff/ColosseumData.h"
#include "game/run/handoff/GameToBaseData.h"
#include "game/run/scenes/SceneLoader.h"
#include "game/run/tutorial/InGameTutorialManager.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/shell/analytics/FirebaseEventLogger.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SetBonus.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/levelup/UpgradeManager.h"
#include "game/skills/SetBonusManager.h"

void EndscreenBaseGame::Initialize(std::shared_ptr<WTG_HeroData> hero, std::shared_ptr<WTG_LevelData> level,
                                   engine::Ref<engine::GameObject> pause, engine::Ref<engine::GameObject> upgrades) {
  heroData = std::move(hero);
  levelData = std::move(level);
  pauseMenu = pause;
  upgradeManager = upgrades;
  // Remembered so that AcceptColosseum can undo the win zoom; it stays 0 when there is no main
  // camera at this point.
  if (engine::Camera* cam = engine::Camera::main()) startSize = cam->orthographicSize();
  uiBase = GetComponent<EndscreenComponents::UIBaseGame>();
}

// The offer replaces the end screen for a win outside the arena. The early return leaves the
// screen unopened until DeclineColosseum calls the base version; with a loss, or without a view to
// show the offer, the end screen opens directly.
void EndscreenBaseGame::OnZoomInComplete() {
  if (won && InGameMageTowerManager::Colosseum() && !TimeManager::InColosseum()) {
    if (EndscreenComponents::UIBaseGame* ui = uiBase.get()) {
      ui->ShowColosseum();
      return;
    }
  }
  EndscreenManager::OnZoomInComplete();
}

void EndscreenBaseGame::SetSpecificData(int& runCoins) {
  const std::shared_ptr<WorldProgressData> progress = levelData ? levelData->worldProgressData : nullptr;
  // Read before UpdateWinStreak below, so the run is paid by the streak it started with: a streak
  // of 3 gives a factor of 1.3 whatever this result does to it.
  winStreakMod = EndscreenRewards::WinStreakMod(progress ? progress->winStreak : 0);
  if (won) SetDataOnWin(runCoins);
  // Doubling has to follow the win's coins to include them: a first win of a zone's last level in
  // hard mode gives 20 x 2 = 40.
  if (HardMode()) runCoins = runCoins * 2;
  if (progress) progress->UpdateWinStreak(won);
  SendAnalytics();
}

void EndscreenBaseGame::SetDataOnWin(int& runCoins) {
  // Both quest checks come before the guard, so a win counts for quests even when the level data
  // is incomplete.
  QuestChecker::CheckQuest(QuestStatic::QuestType::WinWithCharacter, {HeroName()});
  QuestChecker::CheckQuest(QuestStatic::QuestType::Win);
  if (!levelData || !levelData->zone || !levelData->worldProgressData) return;
  bool firstWin = false;
  // CompleteLevel reports through its argument whether this was the first win. The two branches
  // exclude each other: a first win on a bounty level earns the first-win coins and one chest,
  // without the bounty coins on top, though the bounty still decides the kind of chest.
  levelData->CompleteLevel(firstWin);
  if (firstWin) {
    firstWinMod = 2.0f;
    runCoins += levelData->level == EndscreenRewards::kLastLevel ? EndscreenRewards::kFirstWinLastLevelCoins
                                                                  : EndscreenRewards::kFirstWinCoins;
    InGameChestManager::GainChest(GetChestRewardType());
  } else if (levelData->hasBounty) {
    runCoins += EndscreenRewards::kBountyCoins;
    InGameChestManager::GainChest(GetChestRewardType());
  }
  const Character* hero = Hero();
  const float bountyMod = InGameMageTowerManager::HeroBountyMod();
  // Without a bounty on the hero, or with a factor of zero, the member keeps its neutral 1.0; a
  // zero taken over here would wipe out the whole experience product.
  if (hero && hero->saveData && hero->saveData->hasBounty && bountyMod > 0.0f) heroBountyMod = bountyMod;
}

ItemChest EndscreenBaseGame::GetChestRewardType() const {
  // A missing mage tower record means an unchanged ring chance, hence the neutral 1.0.
  const float rarity = heroData && heroData->mageTowerData ? heroData->mageTowerData->rareRingChanceMod : 1.0f;
  return ItemChest(EndscreenRewards::GetChestRewardType(LevelBounty(), HardMode(), levelData ? levelData->level : 0),
                   rarity);
}

// Computed anew on each call: CountUp uses it for the total it counts, UpdateGameToBaseData for
// the record. The kills and factors must not change between the two, or the base camp would
// receive another amount than the one shown.
float EndscreenBaseGame::GetXpGained() {
  EndscreenRewards::LevelXpFactors f;
  f.levelMod = levelData ? levelData->heroPointMod : 1.0f;
  f.heroBountyMod = heroBountyMod;
  f.winStreakMod = winStreakMod;
  f.firstWinMod = firstWinMod;
  f.levelBounty = LevelBounty();
  f.hardMode = HardMode();
  return EndscreenRewards::LevelXp(EndscreenManager::GetXpGained(), f);
}

// Factors that do not apply are passed as 1.0, which the view takes as a line to hide. Prestige is
// stored as an addition, so an amount of 0.25 is passed on as 1.25.
void EndscreenBaseGame::ShowMods() {
  EndscreenComponents::UIBaseGame* ui = uiBase.get();
  if (!ui) return;
  const float prestige = heroData && heroData->prestiegeData ? heroData->prestiegeData->HEROPOINT_AMOUNT() : 0.0f;
  ui->StartCoroutine(ui->ShowMods(levelData ? levelData->heroPointMod : 1.0f, heroData ? heroData->heroPointMod : 1.0f,
                                  1.0f + prestige, winStreakMod, firstWinMod, LevelBounty() ? 2.0f : 1.0f,
                                  heroBountyMod, HardMode() ? 2.0f : 1.0f, won));
}

FirebaseEventLogger::OnGameEndEventData EndscreenBaseGame::AnalyticsRecord() const {
  using Entry = FirebaseEventLogger::SkillEntry;
  FirebaseEventLogger::OnGameEndEventData data;
  data.hardMode = HardMode();
  data.won = won;
  data.time = TimeManager::GetGameTime();
  const auto& finals = UpgradeManager::GetAllFinalSkills();
  for (const BaseSkill* skill : UpgradeManager::GetAllAcquiredSkills()) {
    if (!skill) continue;
    Entry entry;
    // The number is carried over unchanged, so skillType and Entry::Kind must give the same value
    // to the same kind of skill.
    entry.kind = static_cast<Entry::Kind>(skill->skillType);
    if (const auto* spell = dynamic_cast<const SpellSkill*>(skill)) {
      entry.name = spell->skillName;
      entry.level = spell->level;
      const FinalUpgradeSkill* final = spell->finalUpgrade.get();
      // Having a final upgrade assigned is not enough: the spell is listed only when that very
      // object is among the run's final skills, compared by address.
      if (final && std::find(finals.begin(), finals.end(), final) != finals.end()) {
        data.finalSkills.push_back(spell->skillName);
      }
    } else {
      // Talents are told apart by their asset names.
      entry.name = skill->name();
    }
    data.skills.push_back(std::move(entry));
  }
  for (const SetBonus* bonus : SetBonusManager::ActiveSetBonuses()) {
    if (bonus) data.setBonuses.push_back(bonus->name());
  }
  data.hero = Hero();
  data.zone = levelData ? levelData->zone : nullptr;
  data.level = levelData ? levelData->level : 0;
  return data;
}

void EndscreenBaseGame::SendAnalytics() { FirebaseEventLogger::OnGameEnd(AnalyticsRecord()); }

void EndscreenBaseGame::UpdateGameToBaseData(int runCoins, const std::vector<Item>& gainedItems) {
  std::vector<std::shared_ptr<Item>> items;
  items.reserve(gainedItems.size());
  // Each item gets a shared copy of its own, so the record does not depend on the list that
  // HandOff holds.
  for (const Item& item : gainedItems) items.push_back(std::make_shared<Item>(item));
  auto hero = std::make_shared<GTB_HeroData>(GetXpGained(), heroData ? heroData->hero : nullptr,
                                             QuestChecker::ActiveQuest(), std::move(items));
  const std::shared_ptr<WorldProgressData> progress = levelData ? levelData->worldProgressData : nullptr;
  auto level = std::make_shared<GTB_LevelData>(progress, won, runCoins, InGameTutorialManager::InTutorialScene(),
                                               LevelBounty(), levelData ? levelData->bountyIndex : 0);
  // -1 stands for no zone, so that missing data cannot pass for zone index 0 in the test below.
  const int zone = levelData && levelData->zone ? levelData->zone->zoneIndex : -1;
  const bool showReview = levelData && levelData->level == EndscreenRewards::kLastLevel && zone == 0 && progress &&
                          progress->prestiegeIndex == 0;
  GameToBaseData::Create().SetData(level, hero, InGameArchiveManager::ArchiveData(), showReview);
}

void EndscreenBaseGame::AcceptColosseum() {
  // A second press would create another carrier and start another load, so only the first one
  // counts.
  if (entered) return;
  entered = true;
  // Stops the enter button's fade, which ShowColosseum tags with this same id.
  engine::Tweens::Kill("AcceptButton");
  if (engine::Camera* cam = engine::Camera::main()) cam->SetOrthographicSize(startSize);
  engine::GameObject& carrier = engine::GameObject::Create("Colosseum data");
  carrier.AddComponent<ColosseumData>().Init(heroData, levelData, pauseMenu, upgradeManager);
  InGameAudioManager::Button(true);
  // Without a fade image the scene loads at once; otherwise loading waits for the half second of
  // fading.
  engine::Image* fade = whiteFade.get();
  if (!fade) {
    StartCoroutine(SceneLoader::LoadColosseum());
    return;
  }
  fade->gameObject().SetActive(true);
  // The fade ends after this method has returned, so the callback holds a reference it can test
  // instead of a bare pointer. The tween runs unscaled because ShowColosseum has set the time
  // scale to 0.
  engine::Ref<EndscreenBaseGame> self(this);
  engine::Tweens::Fade(*fade, 1.0f, 0.5f).SetEase(engine::Ease::InOutQuad).SetUnscaled(true).OnComplete([self] {
    if (EndscreenBaseGame* s = self.get()) s->StartCoroutine(SceneLoader::LoadColosseum());
  });
}

// Lifts the stop that ShowColosseum placed under the same name, then opens the end screen, which
// sets its own. The base version is named explicitly: a virtual call would come back to this class
// and make the offer again.
void EndscreenBaseGame::DeclineColosseum() {
  TimeScaleManager::SetTimeScale(1.0f, "Colosseum");
  InGameAudioManager::Button(false);
  EndscreenManager::OnZoomInComplete();
  if (EndscreenComponents::UIBaseGame* ui = uiBase.get()) ui->HideColosseum();
}
