#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/run/helpers/Published.h"

namespace engine {
class Prefab;
class Transform;
}  // namespace engine
class BerthaBlizzard;
class BlastWaveBase;
class BobArcherBase;
class ConsecrationBase;
class HolyShield;
class LysanderInGame;
class ShortBowBase;
class SkillData;
class StormbringerBase;
class TomahawkBase;
class WTG_HeroData;

// The run scene's factory of what a hero's talents bring: it holds the templates and skill
// data of the hero spells, applies the hero's picked talents once at run start and creates,
// on the player, each spell or object the hero's table asks for. Every creator needs the
// factory and the player; without either, or without its template or skill data (logged),
// it creates nothing and the run goes on without that piece of the kit.
class CharacterTalentInitializer final : public Published<CharacterTalentInitializer> {
 public:
  // Templates, found by the factory when it wakes; a test may swap them before a creation.
  const engine::Prefab* tomahawkPrefab = nullptr;
  const engine::Prefab* holyShieldPrefab = nullptr;
  const engine::Prefab* consecrationPrefab = nullptr;
  const engine::Prefab* blastWavePrefab = nullptr;
  const engine::Prefab* shortBowPrefab = nullptr;
  const engine::Prefab* blizzardPrefab = nullptr;
  const engine::Prefab* bobArcherPrefab = nullptr;
  const engine::Prefab* stormbringerPrefab = nullptr;
  const engine::Prefab* lysanderPrefab = nullptr;
  // The interface parent of Lysander's controller (the run's HUD canvas, set by the scene).
  engine::Ref<engine::Transform> heroUIParent;
  // The skills the hero spells hit with (shared assets, not owned).
  const SkillData* tomahawk = nullptr;
  const SkillData* blastWave = nullptr;
  const SkillData* shortBow = nullptr;
  const SkillData* archer = nullptr;
  const SkillData* stormbringer = nullptr;

  // Runs the hero's talent snapshot once (after every talent component has set itself up);
  // a picked talent whose owner the run lacks is logged as an error naming the operation.
  static void SetData(const WTG_HeroData& data);

  // What the kit made this run, in order of creation ("Short Bow 3", "Holy Shield"); emptied
  // at every run start.
  static const std::vector<std::string>& Kit();
  static void NoteKit(std::string made);

  // Bertha's frost aura under the player; the caller sets its level.
  static BerthaBlizzard* CreateBlizzard();
  // Bob's hero archers: their upgrades from talent level 2 and 3, glory and bullseye.
  static BobArcherBase* CreateBobArcher(int level, bool glory, bool bullseye);
  // Bosse's throwing axes: `amount` in hand, image variant `index`, the totem's damage bonus
  // and the aura as asked.
  static TomahawkBase* CreateTomahawk(float damage, bool totem, bool aoe, int amount, int index);
  // Brasse's short bow at talent level 1 to 3, handed to the missile talent.
  static ShortBowBase* CreateShortBow(int level);
  // Escanor's blast wave with its talent effects and size factor.
  static BlastWaveBase* CreateBlastWave(bool debuff, bool scorch, float size);
  // Matilda's stormbringers at talent level 1 to 3.
  static StormbringerBase* CreateStormbringer(int level);

  // The holy part of the kit, in HolyKit.cpp. Bosse's shield under the player; the caller
  // initialises it (heal, damage, attack speed).
  static HolyShield* CreateHolyShield();
  // Bosse's consecrated ground: a caster on the player with its four talent flags.
  static ConsecrationBase* CreateConsecration(bool bless, bool slow, bool ramp, bool explode);
  // Lysander's run controller under `heroUIParent`, with his three tree levels (0..4).
  static LysanderInGame* CreateLysander(int physicalLevel, int valorLevel, int holyLevel);

  void Awake() override;
  void OnDestroy() override;

 private:
  void FindKit();
  void FindHolyKit();         // HolyKit.cpp
  static void ConnectHolyKit();  // HolyKit.cpp: the shield, consecration and Lysander calls
};
