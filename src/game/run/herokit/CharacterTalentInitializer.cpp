/*
 * Connects a hero's talents to the spells they bring. Waking finds the templates and skill data
 * and sets the handlers in HeroTalentCalls; SetData then runs the talent table, whose calls reach
 * those handlers, so the factory must be awake first. The creators check the factory, the player
 * and their assets before they build on the player, and return null when something is missing. The
 * handlers note a piece in the kit list only when its creator returned one.
 */
#include "game/run/herokit/CharacterTalentInitializer.h"

#include <string_view>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/handoff/GameModeData.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/SkillData.h"
#include "game/spells/missile/MissileTalent.h"
#include "game/spells/missile/MissileTemplates.h"
#include "game/spells/missile/ShortBowBase.h"
#include "game/spells/orbital/BerthaBlizzard.h"
#include "game/spells/orbital/OrbitalTemplates.h"
#include "game/spells/radial/BlastWaveBase.h"
#include "game/spells/radial/RadialTemplates.h"
#include "game/spells/rebound/ReboundTemplates.h"
#include "game/spells/rebound/TomahawkBase.h"
#include "game/spells/summon/BobArcherBase.h"
#include "game/spells/summon/StormbringerBase.h"
#include "game/spells/summon/SummonTemplates.h"

namespace {

constexpr std::string_view kBlastWaveData = "Skills/Data/Blast Wave";

std::vector<std::string> kit;

// A failed load becomes a logged null, which Ready later refuses, so one bad asset costs one spell
// and not the whole kit.
const SkillData* LoadSkill(std::string_view path) {
  try {
    return engine::Resources::Load<SkillData>(std::string(path));
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the hero kit's skill '") + std::string(path) + "': " + e.what());
    return nullptr;
  }
}

// The factory and the player, or null with the reason logged: a hero spell that cannot be
// made is left out of the run rather than made half.
CharacterTalentInitializer* Factory(const char* what) {
  CharacterTalentInitializer* factory = CharacterTalentInitializer::inst.get();
  if (!factory) engine::Debug::LogError(std::string("no hero kit in this run to make ") + what);
  return factory && PlayerStaticData::Player() ? factory : nullptr;
}

// `needsSkill` tells a spell that has no skill data from one whose data failed to load: the
// blizzard passes only its template, the other creators here pass both. When the template is
// present, the missing part must be the skill, which is how the message picks its wording.
bool Ready(const char* what, const engine::Prefab* prefab, const SkillData* skill = nullptr, bool needsSkill = false) {
  if (prefab && (skill || !needsSkill)) return true;
  engine::Debug::LogError(std::string("the hero kit has no ") + (prefab ? "skill data" : "template") + " for " + what +
                          "; the run goes on without it");
  return false;
}

// Dereferences the player without a test, so call it only after Factory has returned non-null.
engine::GameObject& Player() { return PlayerStaticData::Player()->gameObject(); }

}  // namespace

// The list is static and outlives the scene's factory; without this reset it would still name the
// pieces of the run before.
EMBER_RUN_RESET([] { kit.clear(); })

const std::vector<std::string>& CharacterTalentInitializer::Kit() { return kit; }
void CharacterTalentInitializer::NoteKit(std::string made) { kit.push_back(std::move(made)); }

void CharacterTalentInitializer::Awake() {
  // Publishes `inst` first, because the creators reach their templates through it and not through
  // a captured pointer.
  Published::Awake();
  FindKit();
  FindHolyKit();
  auto& calls = HeroTalentCalls::CharacterTalentInitializer;
  calls.CreateBlizzard.Set([](int level) {
    // The creator leaves the aura without a level, so Init has to follow here before the piece is
    // noted.
    if (BerthaBlizzard* aura = CreateBlizzard()) {
      aura->Init(level);
      NoteKit("Blizzard " + std::to_string(level));
    }
  });
  calls.CreateBobArcher.Set([](int level, bool glory, bool bullseye) {
    if (CreateBobArcher(level, glory, bullseye)) NoteKit("Hero Archer " + std::to_string(level));
  });
  calls.CreateTomahawk.Set([](float damage, bool totem, bool aoe, int amount, int index) {
    if (CreateTomahawk(damage, totem, aoe, amount, index)) NoteKit("Tomahawk x" + std::to_string(amount));
  });
  calls.CreateShortBow.Set([](int level) {
    if (CreateShortBow(level)) NoteKit("Short Bow " + std::to_string(level));
  });
  calls.CreateBlastWave.Set([](bool debuff, bool scorch, float size) {
    if (CreateBlastWave(debuff, scorch, size)) NoteKit("Blast Wave");
  });
  calls.CreateStormbringer.Set([](int level) {
    if (CreateStormbringer(level)) NoteKit("Stormbringer " + std::to_string(level));
  });
  ConnectHolyKit();
}

void CharacterTalentInitializer::OnDestroy() {
  // Must run before Published::OnDestroy, which clears `inst` and would make this test fail. The
  // test itself keeps an older factory from disconnecting the handlers of a newer one that has
  // already replaced it.
  if (inst.get() == this) HeroTalentCalls::CharacterTalentInitializer = {};
  Published::OnDestroy();
}

void CharacterTalentInitializer::FindKit() {
  using engine::Prefabs;
  tomahawkPrefab = Prefabs::Find(ReboundTemplates::kTomahawk);
  blastWavePrefab = Prefabs::Find(RadialTemplates::kBlastWave);
  shortBowPrefab = Prefabs::Find(MissileTemplates::kShortBow);
  blizzardPrefab = Prefabs::Find(OrbitalTemplates::kBerthaBlizzard);
  bobArcherPrefab = Prefabs::Find(SummonTemplates::kHeroArcher);
  stormbringerPrefab = Prefabs::Find(SummonTemplates::kStormbringer);
  tomahawk = LoadSkill(TomahawkBase::kSkillData);
  blastWave = LoadSkill(kBlastWaveData);
  shortBow = LoadSkill(ShortBowBase::kSkillData);
  archer = LoadSkill(SummonTemplates::kHeroArcherData);
  stormbringer = LoadSkill(SummonTemplates::kStormbringerData);
}

void CharacterTalentInitializer::SetData(const WTG_HeroData& data) {
  if (!data.talentData) return;
  // Emptied just before the talents run, so that the loop below reports only the calls this hero's
  // table made.
  HeroTalentCalls::unconnected.clear();
  data.talentData->InitTalents();
  // Each is a picked talent that silently did nothing: a fault of the build, not of the save.
  for (const std::string& call : HeroTalentCalls::unconnected) {
    engine::Debug::LogError("a talent of " + (data.hero ? data.hero->name() : std::string("the hero")) + " calls " + call +
                            ", which nothing in this run answers");
  }
}

BerthaBlizzard* CharacterTalentInitializer::CreateBlizzard() {
  CharacterTalentInitializer* f = Factory("the blizzard");
  if (!f || !Ready("the blizzard", f->blizzardPrefab)) return nullptr;
  // Parented to the player's transform, so the aura moves with the player. A template without the
  // component yields null, and the handler then neither sets a level nor notes the piece.
  return engine::Instantiate(*f->blizzardPrefab, &Player().transform()).GetComponent<BerthaBlizzard>();
}

BobArcherBase* CharacterTalentInitializer::CreateBobArcher(int level, bool glory, bool bullseye) {
  CharacterTalentInitializer* f = Factory("the hero archers");
  if (!f || !Ready("the hero archers", f->bobArcherPrefab, f->archer, true)) return nullptr;
  auto& caster = Player().AddComponent<BobArcherBase>();
  // The two comparisons turn the level into upgrade flags: level 1 gives neither, level 2 the
  // first, level 3 both.
  caster.Init(*f->bobArcherPrefab, level > 1, level > 2, f->archer, bullseye, glory);
  return &caster;
}

TomahawkBase* CharacterTalentInitializer::CreateTomahawk(float damage, bool totem, bool aoe, int amount, int index) {
  CharacterTalentInitializer* f = Factory("the tomahawks");
  // Hits without a skill are refused by every enemy: no axes rather than axes that fail.
  if (!f || !Ready("the tomahawks", f->tomahawkPrefab, f->tomahawk, true)) return nullptr;
  // No earlier caster is looked for, so a second call in the same run adds another one beside the
  // first, with its own amount and index.
  auto& caster = Player().AddComponent<TomahawkBase>();
  caster.Init(*f->tomahawkPrefab, damage, totem, aoe, amount, index, f->tomahawk);
  return &caster;
}

ShortBowBase* CharacterTalentInitializer::CreateShortBow(int level) {
  CharacterTalentInitializer* f = Factory("the short bow");
  if (!f || !Ready("the short bow", f->shortBowPrefab, f->shortBow, true)) return nullptr;
  auto& bow = Player().AddComponent<ShortBowBase>();
  bow.Init(*f->shortBowPrefab, level, f->shortBow);
  // Handed over only after Init, so the missile talent receives a bow that already has its
  // template, level and skill.
  MissileTalent::SetShortBow(bow);
  return &bow;
}

BlastWaveBase* CharacterTalentInitializer::CreateBlastWave(bool debuff, bool scorch, float size) {
  CharacterTalentInitializer* f = Factory("the blast wave");
  // All checks come before AddComponent, so a refusal leaves the player unchanged, with no
  // uninitialised caster on it.
  if (!f || !Ready("the blast wave", f->blastWavePrefab, f->blastWave, true)) return nullptr;
  auto& caster = Player().AddComponent<BlastWaveBase>();
  caster.Init(*f->blastWavePrefab, debuff, scorch, size, f->blastWave);
  return &caster;
}

StormbringerBase* CharacterTalentInitializer::CreateStormbringer(int level) {
  CharacterTalentInitializer* f = Factory("the stormbringers");
  if (!f || !Ready("the stormbringers", f->stormbringerPrefab, f->stormbringer, true)) return nullptr;
  auto& caster = Player().AddComponent<StormbringerBase>();
  // The level goes through as it is; unlike the archers' level, it is not split into flags here.
  caster.Init(*f->stormbringerPrefab, f->stormbringer, level);
  return &caster;
}
