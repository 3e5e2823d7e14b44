// The holy part of the hero kit: Bosse's shield and consecrated ground, Lysander's run
// controller.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/scene/Prefab.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/herokit/CharacterTalentInitializer.h"
#include "game/run/herokit/holy/ConsecrationBase.h"
#include "game/run/herokit/holy/HolyKitTemplates.h"
#include "game/run/herokit/holy/HolyShield.h"
#include "game/run/herokit/lysander/LysanderInGame.h"
#include "game/run/herokit/lysander/LysanderTemplates.h"
#include "game/run/player/PlayerStaticData.h"

namespace {

// The factory and the player, with the template, or null with the reason logged.
CharacterTalentInitializer* Holy(const char* what, const engine::Prefab* CharacterTalentInitializer::*prefab) {
  CharacterTalentInitializer* f = CharacterTalentInitializer::inst.get();
  if (!f) {
    engine::Debug::LogError(std::string("no hero kit in this run to make ") + what);
    return nullptr;
  }
  if (!PlayerStaticData::Player()) return nullptr;
  // The pointer to member lets one check serve every maker here: the caller names the template
  // field, and the test runs on the current factory, so a null field is caught before anything
  // dereferences it.
  if (!(f->*prefab)) {
    engine::Debug::LogError(std::string("the hero kit has no template for ") + what + "; the run goes on without it");
    return nullptr;
  }
  return f;
}

}  // namespace

// The lookups go by name, so HolyKitTemplates::Register has to run first for the two holy
// templates. Results are stored unchecked; Holy() tests the one it needs when something is made.
void CharacterTalentInitializer::FindHolyKit() {
  holyShieldPrefab = engine::Prefabs::Find(HolyKitTemplates::kHolyShield);
  consecrationPrefab = engine::Prefabs::Find(HolyKitTemplates::kConsecration);
  lysanderPrefab = engine::Prefabs::Find(LysanderTemplates::kController);
}

// Fills the talent call table. The handlers capture nothing and reach the factory through inst
// when called, so each call meets whichever factory exists then, or ends quietly on a null result.
void CharacterTalentInitializer::ConnectHolyKit() {
  auto& calls = HeroTalentCalls::CharacterTalentInitializer;
  calls.CreateHolyShield.Set([](bool heal, bool damage, bool attackSpeed) {
    // CreateHolyShield returns a shield that is still inactive; it blocks nothing until Init has
    // run, so the two belong together.
    if (HolyShield* shield = CreateHolyShield()) {
      shield->Init(heal, damage, attackSpeed);
      NoteKit("Holy Shield");
    }
  });
  calls.CreateConsecration.Set([](bool bless, bool slow, bool ramp, bool explode) {
    if (CreateConsecration(bless, slow, ramp, explode)) NoteKit("Consecration");
  });
  calls.CreateLysander.Set([](int physical, int valor, int holy) {
    if (CreateLysander(physical, valor, holy)) {
      NoteKit("Lysander " + std::to_string(physical) + "/" + std::to_string(valor) + "/" + std::to_string(holy));
    }
  });
}

HolyShield* CharacterTalentInitializer::CreateHolyShield() {
  CharacterTalentInitializer* f = Holy("the holy shield", &CharacterTalentInitializer::holyShieldPrefab);
  if (!f) return nullptr;
  // Parented to the player, so the shield moves with the hero; its Awake then centres it on that
  // parent.
  return engine::Instantiate(*f->holyShieldPrefab, PlayerStaticData::Player()).GetComponent<HolyShield>();
}

ConsecrationBase* CharacterTalentInitializer::CreateConsecration(bool bless, bool slow, bool ramp, bool explode) {
  CharacterTalentInitializer* f = Holy("the consecrated ground", &CharacterTalentInitializer::consecrationPrefab);
  if (!f) return nullptr;
  // The caster is a component on the player object itself, not an instance of the template. It
  // keeps a pointer to the template for its later drops, so the template must outlive it.
  auto& caster = PlayerStaticData::Player()->gameObject().AddComponent<ConsecrationBase>();
  caster.Init(*f->consecrationPrefab, bless, slow, ramp, explode);
  return &caster;
}

LysanderInGame* CharacterTalentInitializer::CreateLysander(int physicalLevel, int valorLevel, int holyLevel) {
  CharacterTalentInitializer* f = Holy("Lysander's run controller", &CharacterTalentInitializer::lysanderPrefab);
  if (!f) return nullptr;
  // Without the interface parent the bar would hang outside every canvas; still made, so his
  // talents work.
  if (!f->heroUIParent) engine::Debug::LogWarning("Lysander's valor bar has no interface to sit on");
  auto* lysander = engine::Instantiate(*f->lysanderPrefab, f->heroUIParent.get()).GetComponent<LysanderInGame>();
  // Init hooks up the talents, so a template without the component yields null here and no talent
  // takes effect.
  if (lysander) lysander->Init(physicalLevel, valorLevel, holyLevel);
  return lysander;
}
