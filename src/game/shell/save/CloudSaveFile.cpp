#include "game/shell/save/CloudSaveFile.h"

void CloudSaveFile::AddToList(const Base::SaveFile& saveFile) {
  allSaves.insert(allSaves.begin(), saveFile);
  if (allSaves.size() > kMaxSaves) allSaves.erase(allSaves.begin() + kMaxSaves);
}

void CloudSaveFile::Read(savejson::Reader& r) { r.Read("day", day).Read("allSaves", allSaves); }

void CloudSaveFile::Write(savejson::Writer& w) const { w.Write("day", day).Write("allSaves", allSaves); }
