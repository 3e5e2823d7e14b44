#include "game/base/ArchiveData.h"

#include "engine/serial/Archive.h"

void ArchiveData::Update(const engine::OrderedMap<std::string, int>& discovered) {
  for (const auto& [name, status] : discovered) {
    auto it = unlockedData.find(name);
    if (it == unlockedData.end()) {
      unlockedData.Add(name, status);
    } else if (status > it->second) {
      it->second = status;
    }
  }
}

void ArchiveData::Visit(engine::Archive& a) {
  // 0 discovered, 1 legendary; any other status names nothing the archive can show.
  a.Member("unlockedData", unlockedData, engine::rule::Each(engine::rule::Index(0, 1)));
}
