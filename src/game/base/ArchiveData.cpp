#include "game/base/ArchiveData.h"

void ArchiveData::Update(const OrderedMap<std::string, int>& discovered) {
  for (const auto& [name, status] : discovered) {
    auto it = unlockedData.find(name);
    if (it == unlockedData.end()) {
      unlockedData.Add(name, status);
    } else if (status > it->second) {
      it->second = status;
    }
  }
}

void ArchiveData::Read(savejson::Reader& r) {
  r.Read("unlockedData", unlockedData);
  for (const auto& [name, status] : unlockedData) r.Range("unlockedData." + name, status, 0, 1);
}

void ArchiveData::Write(savejson::Writer& w) const { w.Write("unlockedData", unlockedData); }
