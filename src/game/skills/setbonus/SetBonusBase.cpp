/*
 * Turns a set bonus's key into an object and applies the bonus when it is picked. Create and IsKey
 * search the same table, so a key that passes IsKey also has a maker. On pick, the family bonuses
 * hand themselves to their family's class, while Giant and MasterOfNone put a modifier on the
 * player. Those two modifiers sit in a static holder that the run reset empties.
 */
#include "game/skills/setbonus/SetBonusBase.h"

#include <array>
#include <functional>

#include "game/run/mods/Mod.h"
#include "game/run/mods/PlayerModManager.h"
#include "game/run/player/PlayerStaticData.h"
#include "game/run/startup/RunReset.h"
#include "game/skills/setbonus/SetBonusElements.h"
#include "game/skills/setbonus/SetBonusFamilies.h"

namespace {

// Gives the makers of the different bonus types one common signature, so that plain function
// pointers to them can stand in the table.
template <typename T>
std::unique_ptr<SetBonusBase> Make() {
  return std::make_unique<T>();
}

struct Key {
  std::string_view key;
  std::unique_ptr<SetBonusBase> (*make)();
};

// The array's size follows from its entries, so a new key needs only a line here. Keys must match
// exactly, with lower case and spaces, as in "ice slinger". The search stops at the first match,
// so a repeated key would never reach its second entry.
constexpr std::array kKeys = {
    Key{"alchemist", Make<SB_Alchemist>},       Key{"quasar", Make<SB_Quasar>},
    Key{"sorcerer", Make<SB_Sorcerer>},         Key{"armageddon", Make<SB_Armageddon>},
    Key{"pyromancer", Make<SB_Pyromancer>},     Key{"atheist", Make<SB_Atheist>},
    Key{"cardinal", Make<SB_Cardinal>},         Key{"cultist", Make<SB_Cultist>},
    Key{"zealot", Make<SB_Zealot>},             Key{"ice slinger", Make<SB_IceSlinger>},
    Key{"santa", Make<SB_Santa>},               Key{"snowfall", Make<SB_Snowfall>},
    Key{"slayer", Make<SB_Slayer>},             Key{"firestorm", Make<SB_Firestorm>},
    Key{"tempest", Make<SB_Tempest>},           Key{"archer", Make<SB_Archer>},
    Key{"astronomer", Make<SB_Astronomer>},     Key{"ranger", Make<SB_Ranger>},
    Key{"voltarch", Make<SB_Voltarch>},         Key{"scientist", Make<SB_Scientist>},
    Key{"biologist", Make<SB_Biologist>},       Key{"doomsayer", Make<SB_Doomsayer>},
    Key{"bender", Make<SB_Bender>},             Key{"electrician", Make<SB_Electrician>},
    Key{"general", Make<SB_General>},           Key{"god king", Make<SB_GodKing>},
    Key{"overload", Make<SB_Overload>},         Key{"giant", Make<SB_Giant>},
    Key{"master of none", Make<SB_MasterOfNone>},
};

// The two bonuses that act on the player themselves hold their modifier for the run.
struct PlayerBonusMods {
  std::shared_ptr<Mod> giant;
  std::shared_ptr<Mod> masterOfNone;
  static PlayerBonusMods& Get() {
    // Built at first use, so Reset also works in a run where neither bonus was picked.
    static PlayerBonusMods mods;
    return mods;
  }
  static void Reset() {
    // Lets go of this holder's share only; a Mod that is shared elsewhere lives on until its last
    // owner drops it.
    Get().giant.reset();
    Get().masterOfNone.reset();
  }
};

}  // namespace

// Ties the holder to the run reset, so that a modifier from one run is not still held in the next.
EMBER_RUN_RESET(PlayerBonusMods::Reset)

std::unique_ptr<SetBonusBase> SetBonusBase::Create(std::string_view key) {
  for (const Key& k : kKeys) {
    // Each call makes a new object, which the caller owns. An unknown key gives null, so the
    // result needs a test before use.
    if (k.key == key) return k.make();
  }
  return nullptr;
}

bool SetBonusBase::IsKey(std::string_view key) {
  for (const Key& k : kKeys) {
    if (k.key == key) return true;
  }
  return false;
}

// The family class gets a bare pointer and no ownership, so the bonus object must stay alive for
// as long as the family refers to it.
void SB_Sorcerer::OnPick() { SetBonusArcane::SetSetBonus(this); }
void SB_Quasar::OnPick() { SetBonusArcane::SetSetBonus(this); }
void SB_Alchemist::OnPick() { SetBonusArcane::SetSetBonus(this); }
void SB_Pyromancer::OnPick() { SetBonusFire::SetSetBonus(this); }
void SB_Armageddon::OnPick() { SetBonusFire::SetSetBonus(this); }
void SB_Snowfall::OnPick() { SetBonusFrost::SetSetBonus(this); }
void SB_IceSlinger::OnPick() { SetBonusFrost::SetSetBonus(this); }
void SB_Santa::OnPick() { SetBonusFrost::SetSetBonus(this); }
void SB_Cardinal::OnPick() { SetBonusHoly::SetSetBonus(this); }
void SB_Atheist::OnPick() { SetBonusHoly::SetSetBonus(this); }
void SB_Cultist::OnPick() { SetBonusHoly::SetSetBonus(this); }
void SB_Zealot::OnPick() { SetBonusHoly::SetSetBonus(this); }
void SB_Slayer::OnPick() { SetBonusPhysical::SetSetBonus(this); }
void SB_Tempest::OnPick() { SetBonusStorm::SetSetBonus(this); }
// Goes to the storm family, not to fire.
void SB_Firestorm::OnPick() { SetBonusStorm::SetSetBonus(this); }
void SB_Ranger::OnPick() { SetBonusMissile::SetSetBonus(this); }
void SB_Archer::OnPick() { SetBonusMissile::SetSetBonus(this); }
void SB_Astronomer::OnPick() { SetBonusMissile::SetSetBonus(this); }
void SB_Voltarch::OnPick() { SetBonusOrbital::SetSetBonus(this); }
void SB_Scientist::OnPick() { SetBonusOrbital::SetSetBonus(this); }
void SB_Biologist::OnPick() { SetBonusRadial::SetSetBonus(this); }
void SB_Doomsayer::OnPick() { SetBonusRadial::SetSetBonus(this); }
void SB_Bender::OnPick() { SetBonusRebound::SetSetBonus(this); }
void SB_Electrician::OnPick() { SetBonusRebound::SetSetBonus(this); }
void SB_GodKing::OnPick() { SetBonusSummon::SetSetBonus(this); }
void SB_Overload::OnPick() { SetBonusSummon::SetSetBonus(this); }
void SB_General::OnPick() { SetBonusSummon::SetSetBonus(this); }

void SB_Giant::OnPick() {
  PlayerBonusMods& mods = PlayerBonusMods::Get();
  // Made and stored before the manager is looked up, so the holder has it even when there is no
  // manager to take it.
  mods.giant = Mod::Make(1.5f, "Giant Set Bonus", Mod::ModType::InGame);
  if (PlayerModManager* m = PlayerStaticData::ModManager()) {
    m->SetMod(mods.giant, ModManager::ModType::Damage);
    m->SetMod(mods.giant, ModManager::ModType::Size);
  }
  // Stands outside the manager test, so the player is scaled in either case.
  PlayerStaticData::UpdateScale(1.5f);
}

void SB_MasterOfNone::OnPick() {
  PlayerBonusMods& mods = PlayerBonusMods::Get();
  // A second pick would put a new Mod in the holder in place of the first.
  mods.masterOfNone = Mod::Make(1.75f, "Master of None Set Bonus", Mod::ModType::InGame);
  PlayerModManager* m = PlayerStaticData::ModManager();
  if (!m) return;
  // One Mod object serves all the kinds listed, so each gets the same 1.75 and a single stored
  // pointer stands for them all.
  for (ModManager::ModType kind : {ModManager::ModType::Damage, ModManager::ModType::AttackSpeed,
                                   ModManager::ModType::MoveSpeed, ModManager::ModType::Range,
                                   ModManager::ModType::Size}) {
    m->SetMod(mods.masterOfNone, kind);
  }
}
