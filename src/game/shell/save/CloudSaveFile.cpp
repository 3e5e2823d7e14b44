/*
 * Extends and serializes the cloud record's list; inserting before trimming lets an eleventh save
 * push out the oldest.
 */
#include "game/shell/save/CloudSaveFile.h"

#include "engine/serial/Archive.h"

void CloudSaveFile::AddToList(const Base::SaveFile& saveFile) {
  allSaves.insert(allSaves.begin(), saveFile);
  if (allSaves.size() > kMaxSaves) allSaves.erase(allSaves.begin() + kMaxSaves);
}

void CloudSaveFile::Visit(engine::Archive& a) { a.Member("day", day).Member("allSaves", allSaves); }
