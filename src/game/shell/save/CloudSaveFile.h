#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/shell/save/SaveFile.h"

namespace engine {
class Archive;
}  // namespace engine

// The cloud record: recent whole save records, newest first, at most ten.
class CloudSaveFile {
 public:
  static constexpr size_t kMaxSaves = 10;

  std::optional<std::string> day;  // when the list was last extended (SaveClock form)
  std::vector<Base::SaveFile> allSaves;

  // Puts `saveFile` first and drops the oldest beyond ten.
  void AddToList(const Base::SaveFile& saveFile);

  void Visit(engine::Archive& a);
};
