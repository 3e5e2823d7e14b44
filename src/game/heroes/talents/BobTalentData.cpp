/*
 * Sends the picked talents on as run-start calls: two plain switches, two sets of flags and an
 * archer.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class BobTalentData final : public CharacterTalentData {
 public:
  void InitTalents() override {
    using namespace HeroTalentCalls;
    if (Has(1, 0)) PhysicalTalent.SetBruteForce();
    if (Has(5, 0)) PhysicalTalent.SetBerserker();
    SummonTalent.SetBob(Has(4, 2));
    if (int level = ChainLevel({Has(1, 2), Has(3, 2), Has(5, 2)}); level > 0) {
      // Talents (2, 2) and (6, 2) only modify the archer, so without a chain level they do nothing
      // here.
      CharacterTalentInitializer.CreateBobArcher(level, Has(2, 2), Has(6, 2));
    }
    NeutralManager.BobSetup(Has(0, 1), Has(2, 0), Has(3, 0), Has(4, 0), Has(6, 0));
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(BobTalentData)
