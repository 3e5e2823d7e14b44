// The holy part of the hero kit: Bosse's shield and consecrated ground, Lysander's run
// controller. Their templates and the objects themselves come with those features; until
// then each creator makes nothing and says so.
#include "engine/log/Debug.h"
#include "game/heroes/talents/HeroTalentCalls.h"
#include "game/run/herokit/CharacterTalentInitializer.h"

namespace {

void NotYet(const char* what) {
  engine::Debug::LogWarning(std::string(what) + " is not in this build yet; the hero runs without it");
}

}  // namespace

void CharacterTalentInitializer::FindHolyKit() {}

void CharacterTalentInitializer::ConnectHolyKit() {
  auto& calls = HeroTalentCalls::CharacterTalentInitializer;
  calls.CreateHolyShield.Set([](bool, bool, bool) { CreateHolyShield(); });
  calls.CreateConsecration.Set([](bool bless, bool slow, bool ramp, bool explode) {
    CreateConsecration(bless, slow, ramp, explode);
  });
  calls.CreateLysander.Set([](int physical, int valor, int holy) { CreateLysander(physical, valor, holy); });
}

HolyShield* CharacterTalentInitializer::CreateHolyShield() {
  NotYet("the holy shield");
  return nullptr;
}

ConsecrationBase* CharacterTalentInitializer::CreateConsecration(bool, bool, bool, bool) {
  NotYet("the consecrated ground");
  return nullptr;
}

LysanderInGame* CharacterTalentInitializer::CreateLysander(int, int, int) {
  NotYet("Lysander's run controller");
  return nullptr;
}
