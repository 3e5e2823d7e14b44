#pragma once
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Color.h"
#include "engine/util/EnumNames.h"
#include "game/base/ArchiveScriptableObjectData.h"
#include "game/skills/SpellTypeData.h"

class SpellSkill;

// A set bonus ("SetBonus/"): granted once every type of `spellTypes` has gathered enough set
// points. The asset name, lower-cased, selects its behaviour.
class SetBonus : public engine::Asset {
 public:
  enum class SetBonusType { Mono = 0, Mix = 1, Duo = 2, None = 3 };
  static constexpr const char* kFolder = "SetBonus";

  std::string description;
  std::string quote;
  std::string card;  // sprite
  std::vector<engine::AssetRef<SpellTypeData>> spellTypes;
  engine::AssetRef<SpellSkill> skillRequirement;  // may be empty
  engine::AssetRef<ArchiveScriptableObjectData> archiveData;
  engine::Color color = engine::Color::white();
  float speed = 1.0f;
  SetBonusType type = SetBonusType::Mono;

  // The set points each type needs: Mono 28, Mix 21, Duo 16, None 1, less the research's
  // reduction for the type.
  int GetAmount() const;

  void Visit(engine::Archive& a) override;
  // Names are keys; types non-empty, distinct and of the bonus's kind; a required spell
  // carries one of them.
  void OnLoaded() const override;
};

EMBER_ENUM_NAMES(SetBonus::SetBonusType, {SetBonus::SetBonusType::Mono, "Mono"},
                 {SetBonus::SetBonusType::Mix, "Mix"}, {SetBonus::SetBonusType::Duo, "Duo"},
                 {SetBonus::SetBonusType::None, "None"})
