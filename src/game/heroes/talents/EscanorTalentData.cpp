/*
 * Turns most picked talents into a run-start call of their own, while three others only shape the
 * blast wave.
 */
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/talents/HeroTalentCalls.h"

namespace {

class EscanorTalentData final : public CharacterTalentData {
 public:
  // The "big spells" modifier: 1.2 on Size, named "Escanor".
  static constexpr float kBigSpellsAmount = 1.2f;

  void InitTalents() override {
    using namespace HeroTalentCalls;
    if (Has(1, 1)) PlayerMods.SetHeroTalentMod("AttackSpeed", 1.2f, "Rain of Fire");
    if (Has(3, 0)) FireTalent.AddExtraBurn(1);
    if (Has(3, 2)) PlayerMods.SetHeroTalentMod("Size", kBigSpellsAmount, "Escanor");
    if (Has(4, 0)) FireTalent.AddBurnDamage(0.25f);
    if (Has(5, 2)) UpgradeManager.InstaUpgradeRadialSpells();
    if (Has(6, 0)) FireTalent.SetAllBurn();
    if (Has(6, 2)) RadialTalent.SetRagnarok();
    // Talent (0, 1) gates the blast wave: without it (4, 2), (5, 0) and (2, 1) have no effect, and
    // (2, 1) raises the size from 1.0 to 1.3.
    if (Has(0, 1)) CharacterTalentInitializer.CreateBlastWave(Has(4, 2), Has(5, 0), Has(2, 1) ? 1.3f : 1.0f);
  }
};

}  // namespace

EMBER_REGISTER_TALENT_DATA(EscanorTalentData)
