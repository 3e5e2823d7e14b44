/*
 * Runs the level-up choices, from the pool of skills to the closing of the screen. Awake fills the
 * pool; NewChoices has the chooser select cards from a copy of it, and NewSetChoices pauses the
 * run, muffles the music and hands the offer to the screen. The bookkeeping calls then record what
 * was taken and add or remove pool entries, which shapes later offers. CloseUpgradeManager undoes
 * the pause and the muffling, unless held start choices come next. The static calls reach the
 * manager through inst and skip its work when there is none.
 */
#include "game/skills/levelup/UpgradeManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/audio/InGameAudioManager.h"
#include "game/run/audio/InGameMusicManager.h"
#include "game/run/clock/TimeScaleManager.h"
#include "game/run/player/PlayerManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/bossdrop/BossDropScreen.h"
#include "game/run/research/InGameMageTowerManager.h"
#include "game/run/spellinfo/SpellInfoScreen.h"
#include "game/skills/FinalUpgradeSkill.h"
#include "game/skills/SpellSkill.h"
#include "game/skills/TalentSkill.h"
#include "game/skills/levelup/FinalUpgradeManager.h"
#include "game/skills/levelup/LevelUpScreen.h"
#include "game/skills/levelup/NewTalentAdder.h"
#include "game/skills/levelup/UpgradeManagerSkillChooser.h"
#include "game/skills/levelup/UpgradeManagerUI.h"
#include "game/skills/levelup/Weights.h"

namespace {

// NewSetChoices turns the muffling on and CloseUpgradeManager turns it off under this one key.
constexpr const char* kLowpassKey = "upgrade";

// Up to three entries of `choices` in random order, none drawn twice.
SkillList DrawThree(SkillList choices) {
  // The list is a copy, so erasing drawn entries does not touch the caller's. Positions are drawn
  // without repeats, not skills: a skill that stands twice in the list can fill two cards. Two
  // entries give an offer of two.
  SkillList offer;
  while (!choices.empty() && offer.size() < static_cast<size_t>(UpgradeManagerSkillChooser::kCards)) {
    const auto i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(choices.size())));
    offer.push_back(choices[i]);
    choices.erase(choices.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return offer;
}

template <typename T>
std::vector<const T*> LoadAllSafely(const char* folder) {
  // A folder that fails to load counts as empty, so the spells and the neutral picks do not depend
  // on each other.
  try {
    return engine::Resources::LoadAll<T>(folder);
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the level-up choices cannot load '") + folder + "': " + e.what());
    return {};
  }
}

}  // namespace

// Constructor and destructor are defined here because the unique_ptr member needs the complete
// NewTalentAdder, which the header only declares.
UpgradeManager::UpgradeManager() = default;
UpgradeManager::~UpgradeManager() = default;

void UpgradeManager::Awake() {
  Published::Awake();
  engine::GameObject& go = gameObject();
  if (!go.GetComponent<Weights>()) go.AddComponent<Weights>();
  if (!go.GetComponent<FinalUpgradeManager>()) go.AddComponent<FinalUpgradeManager>();
  // A screen already on this object is used as it is; a second one is not built.
  ui = go.GetComponent<UpgradeManagerUI>();
  if (!ui) ui = &LevelUpScreen::Build(go);
  newTalentAdder = std::make_unique<NewTalentAdder>();
  for (const SpellSkill* spell : LoadAllSafely<SpellSkill>(SpellSkill::kFolder)) {
    allSkills.push_back(spell);
    // A spell's level and flags live in the shared asset and would otherwise carry over from the
    // previous run.
    spell->Reset();
  }
  for (const BaseSkill* pick : LoadAllSafely<BaseSkill>(TalentSkill::kNeutralFolder)) allSkills.push_back(pick);
  HeroTalentCalls::UpgradeManager.InstaUpgradeRadialSpells.Set([] { InstaUpgradeRadialSpells(); });
}

void UpgradeManager::OnDestroy() {
  // Tested before the base call, while inst can still name this manager. When another manager is
  // published, the hook is left to it.
  if (inst.get() == this) HeroTalentCalls::UpgradeManager.InstaUpgradeRadialSpells.Clear();
  Published::OnDestroy();
}

void UpgradeManager::Pause() { TimeScaleManager::SetTimeScale(0.0f, gameObject().name()); }

// With 2 rerolls from research and 1 used, 2 - 1 + 1 leaves 2.
int UpgradeManager::RemainingRerolls() const { return InGameMageTowerManager::TotalRerolls() - rerollsUsed + 1; }

void UpgradeManager::OnGameStart(const SpellSkill* startSpell, const SkillList& choices) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  // Picked before the choices are handled, because the pick can open the spell's own upgrade
  // choice, which the IsActive tests below look for.
  if (startSpell) startSpell->PickSkill(true);
  if (choices.empty()) {
    // Nothing to choose: the run begins unless the start spell's own upgrade is on screen.
    if (!IsActive()) InGameMusicManager::StartMusic();
    return;
  }
  m->Pause();
  // Queued choices wait in startChoices until the open screen closes. With no screen open,
  // CloseUpgradeManager is called at once, since it is what turns held choices into an offer.
  if (m->startWithQueue) {
    m->startChoices = choices;
    if (!IsActive()) CloseUpgradeManager();
    return;
  }
  NewSetChoices(choices, false, true);
}

void UpgradeManager::OnGameStart(const std::string& startSpell, const std::vector<std::string>& choices) {
  const SpellSkill* spell = nullptr;
  SkillList offer;
  // A load error ends the reading, but whatever was loaded before it still goes to the other
  // overload, so the run starts in either case.
  try {
    spell = engine::Resources::Load<SpellSkill>(startSpell);
    if (!spell) engine::Debug::LogWarning("the start spell '" + startSpell + "' is not a spell asset; the run starts without it");
    // A spell of the catalogue that this build does not have yet is left out of the offer;
    // the content tests keep the names to the catalogue's.
    for (const std::string& path : choices) {
      if (const BaseSkill* skill = engine::Resources::Load<BaseSkill>(path)) offer.push_back(skill);
    }
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError("the start choices cannot be read: " + std::string(e.what()));
  }
  OnGameStart(spell, offer);
}

void UpgradeManager::NewChoices(bool showHealthButton, const SkillList& remove) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  if (m->ui) m->ui->ShowRerollButton(m->RemainingRerolls());
  // A copy: the skills removed below are missing from this draw only and stay in the pool for
  // later offers.
  SkillList pool = m->allSkills;
  for (const BaseSkill* skill : remove) SkillLists::RemoveOne(pool, skill);
  const SkillList cards = UpgradeManagerSkillChooser::GetThreeSkills(pool);
  // The chosen cards pass through DrawThree again, which puts them in random order.
  NewSetChoices(cards, m->CanShowHealButton(showHealthButton), true);
}

void UpgradeManager::NewSetChoices(const SkillList& choices, bool showHeal, bool random) {
  UpgradeManager* m = inst.get();
  if (!m || !m->ui) return;
  SkillList offer = random ? DrawThree(choices) : choices;
  // With neither a card nor the heal there is nothing to choose; the run goes on.
  if (offer.empty() && !showHeal) {
    // With no screen open there is nothing to close, so music and time are left as they are.
    if (!IsActive()) return;
    CloseUpgradeManager();
    return;
  }
  InGameMusicManager::LowpassMusic(true, kLowpassKey);
  m->Pause();
  m->ui->ShowRerollButton(m->RemainingRerolls());
  m->ui->ShowSpellChoices(offer, showHeal);
  // Remembered so that Reroll can keep these cards out of the next draw.
  m->currentSkills = offer;
}

void UpgradeManager::ShowUpgradeChoices(const SpellSkill& skill, bool showGoBackButton) {
  UpgradeManager* m = inst.get();
  if (!m || !m->ui) return;
  // Pauses under the same key as a card offer, so one close ends both. currentSkills is left alone
  // and still holds the last card offer.
  m->Pause();
  m->ui->ShowUpgradeChoices(skill, showGoBackButton);
}

void UpgradeManager::CloseUpgradeManager() {
  UpgradeManager* m = inst.get();
  if (!m) return;
  if (m->startChoices) {
    // Taken out and cleared before the offer opens; otherwise the next close would find the same
    // choices and show them again.
    const SkillList held = std::move(*m->startChoices);
    m->startChoices.reset();
    NewSetChoices(held, false, true);
    return;
  }
  // When Close returns true, the music stays muffled and the run stays paused.
  if (!m->ui || m->ui->Close()) return;
  InGameMusicManager::LowpassMusic(false, kLowpassKey);
  InGameMusicManager::StartMusic();
  // The key has to match the one in Pause, the object's name, so renaming the object during an
  // open choice would break the pair.
  TimeScaleManager::SetTimeScale(1.0f, m->gameObject().name());
  if (!BossDropScreen::CheckQueue()) InGameMusicManager::Change();
}

void UpgradeManager::ShowInfo(const SpellSkill& spell) {
  if (UpgradeManager* m = inst.get(); m && m->ui) m->ui->ShowSpellInfo(spell);
}

void UpgradeManager::HideBackButton() {
  if (UpgradeManager* m = inst.get(); m && m->ui) m->ui->HideGoBackButton();
}

void UpgradeManager::SetStartWithQueue() {
  if (UpgradeManager* m = inst.get()) m->startWithQueue = true;
}

void UpgradeManager::InstaUpgradeRadialSpells() {
  for (const SpellSkill* spell : LoadAllSafely<SpellSkill>(SpellSkill::kFolder)) {
    const std::vector<SpellType>& types = spell->Data().Types();
    // Radial may stand anywhere in the type list, not just first as for filing talents. The queue
    // is switched on only if some spell matches, and it has to happen before OnGameStart reads the
    // flag.
    if (std::find(types.begin(), types.end(), SpellType::Radial) == types.end()) continue;
    spell->instaUpgrade = true;
    SetStartWithQueue();
  }
}

void UpgradeManager::Reroll() {
  if (engine::AudioSource* s = rerollSound.get()) s->Play();
  // Counted before the new offer, so the reroll button shows the reduced number.
  ++rerollsUsed;
  // currentSkills goes in by reference and is overwritten at the end of NewSetChoices; by then
  // NewChoices has finished reading it.
  NewChoices(PlayerStaticData::Level() >= kHealFromLevel, currentSkills);
}

void UpgradeManager::Heal() {
  InGameAudioManager::PlaySFX(InGameAudioManager::SFX::Chicken);
  PlayerManager::HealPercent(kHealShare);
  // Set before closing, so that the next offer from NewChoices comes without the heal.
  healedLastLevelUp = true;
  CloseUpgradeManager();
}

// The call uses up the flag, so ask once per offer: after a heal the first call answers false
// whatever show says, and the second returns show again.
bool UpgradeManager::CanShowHealButton(bool show) {
  if (!healedLastLevelUp) return show;
  healedLastLevelUp = false;
  return false;
}

void UpgradeManager::ClickOnSpellIcon(int index) {
  // An index without a spell, such as 4 when two are taken, is ignored.
  if (index >= 0 && index < static_cast<int>(acquiredSpells.size())) {
    SpellInfoScreen::Show(*acquiredSpells[static_cast<size_t>(index)]);
  }
}

void UpgradeManager::UpdateAcquiredSkills(const BaseSkill& skill) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  // A skill taken again, such as a spell gaining a level, is listed and weighted once; only the
  // icons are refreshed.
  if (!SkillLists::Contains(m->acquiredSkills, &skill)) {
    m->acquiredSkills.push_back(&skill);
    m->iconChooser.AddNewIcon(skill.Data());
    if (const auto* spell = dynamic_cast<const SpellSkill*>(&skill)) {
      Weights::AddSkill(skill);
      m->acquiredSpells.push_back(spell);
      FinalUpgradeManager::AddNormalSkill(skill);
      // At the sixth spell the untaken ones leave the pool, so later offers can only raise owned
      // spells. The new spell's level must already be above 0 here, or it would be removed with
      // them.
      if (m->acquiredSpells.size() >= static_cast<size_t>(MAX_NUMBER_OF_SPELLS)) m->RemoveAllSpells();
    }
  }
  if (m->ui) m->ui->UpdateIcons();
}

void UpgradeManager::RemoveAllSpells() {
  std::erase_if(allSkills, [](const BaseSkill* s) {
    // Talents and neutral picks fail this cast and stay in the pool.
    const auto* spell = dynamic_cast<const SpellSkill*>(s);
    return spell && spell->level == 0;
  });
}

void UpgradeManager::AddTalentFromSpell(const SpellSkill& spell) {
  UpgradeManager* m = inst.get();
  if (m && m->newTalentAdder) m->newTalentAdder->OnPickSpell(spell, m->allSkills);
}

void UpgradeManager::AddNewTalents(const TalentSkill& talent) {
  UpgradeManager* m = inst.get();
  if (m && m->newTalentAdder) m->newTalentAdder->OnPickTalent(talent, m->allSkills);
}

void UpgradeManager::AddFinalSkill(const SpellSkill& spell) {
  FinalUpgradeManager::AddFinalSkill(spell);
  // Removes every entry of the spell, whereas RemoveSkill takes out one.
  if (UpgradeManager* m = inst.get()) std::erase(m->allSkills, &spell);
}

void UpgradeManager::AddAcquiredFinalSkill(const FinalUpgradeSkill& final) {
  UpgradeManager* m = inst.get();
  if (!m) return;
  m->acquiredFinalSkills.push_back(&final);
  m->iconChooser.SetToFinal(final.Data(), final.icon);
  if (m->ui) m->ui->UpdateIcons();
}

void UpgradeManager::RemoveSkill(const BaseSkill& skill) {
  // One entry goes per call, so a talent added several times by the tier-2 rule can still be
  // offered again.
  if (UpgradeManager* m = inst.get()) SkillLists::RemoveOne(m->allSkills, &skill);
}

void UpgradeManager::RemoveTalent(const TalentSkill& talent) { RemoveSkill(talent); }

const SkillList& UpgradeManager::GetAllAcquiredSkills() {
  // The empty list is static so that a reference can be returned without a manager. With one, the
  // reference follows later picks and must not be kept beyond the manager's life.
  static const SkillList kNone;
  return inst ? inst->acquiredSkills : kNone;
}

const std::vector<const FinalUpgradeSkill*>& UpgradeManager::GetAllFinalSkills() {
  static const std::vector<const FinalUpgradeSkill*> kNone;
  return inst ? inst->acquiredFinalSkills : kNone;
}

const std::vector<const SpellSkill*>& UpgradeManager::GetAllAquiredSpells() {
  static const std::vector<const SpellSkill*> kNone;
  return inst ? inst->acquiredSpells : kNone;
}

bool UpgradeManager::IsActive() {
  UpgradeManager* m = inst.get();
  return m && m->ui && m->ui->IsShown();
}

// Points into the manager itself, so it is valid only as long as the manager lives.
UpgradeManagerIconChooser* UpgradeManager::IconChooser() { return inst ? &inst->iconChooser : nullptr; }
