#pragma once
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "game/skills/SkillData.h"

namespace TalentHitData {

// The skill data a talent's own hits carry, or null (logged) when the asset is missing: the
// hits then count under no skill rather than stopping the run.
inline const SkillData* Load(const char* path, const char* talent) {
  try {
    return engine::Resources::Load<SkillData>(path);
  } catch (const engine::AssetError& e) {
    engine::Debug::LogError(std::string("the ") + talent + " talent's hits carry no skill: " + e.what());
    return nullptr;
  }
}

}  // namespace TalentHitData
