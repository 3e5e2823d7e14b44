#pragma once
#include "engine/routine/Routine.h"
#include "game/skills/Radial.h"

// The Hoarfrost's caster: each cast lays frost patches under distinct random enemies in
// range, 0.2 in-game seconds apart, each pulsing a few times. Its final form's patches grow
// with every pulse.
class HoarfrostBase final : public RadialBase {
 public:
  static constexpr float kSpacing = 0.2f;  // in-game seconds between the patches of a cast

  int chillAmount = 0;
  int attackAmount = 0;  // pulses per patch
  int amount = 0;        // patches per cast before the extra amount
  int extraChill = 0;
  float tickRateMod = 1.0f;
  bool final = false;

  void SetStats() override;
  void OnUpgrade(int index) override;
  void OnFinal() override { final = true; }
  void Spawn(bool ragnarok) override { StartCoroutine(Patches(ragnarok)); }

  int GetChillAmount() const { return chillAmount + extraChill; }
  int GetAmount() const;
  // The pulse sound.
  void Sound() { PlaySound(0); }

 private:
  engine::Routine Patches(bool ragnarok);
};
