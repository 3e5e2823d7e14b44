#include "game/shell/save/SaveCommit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

#include "engine/log/Debug.h"
#include "engine/serial/Record.h"
#include "game/shell/save/FileDataHandler.h"

namespace Base {

namespace {

// CRC-32 (IEEE), as eight lower-case hex digits.
std::string Checksum(const std::string& text) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : text) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", crc ^ 0xFFFFFFFFu);
  return buf;
}

struct CommitEntry {
  std::string name;
  long long size = 0;
  std::string crc32;

  void Visit(engine::Archive& a) {
    a.Required("name", name).Required("size", size, engine::rule::AtLeast(0)).Required("crc32", crc32);
  }
  bool Holds(const std::string& text) const {
    return static_cast<long long>(text.size()) == size && Checksum(text) == crc32;
  }
};

// The commit record: which save, and what each of its files holds.
struct CommitRecord {
  long long generation = 0;
  std::vector<CommitEntry> files;

  void Visit(engine::Archive& a) { a.Required("generation", generation).Required("files", files); }
};

void Warn(const std::string& text) { engine::Debug::LogWarning("save: " + text); }

// The record as written by Write; false (with `problem`) when it is damaged or names a file
// that is not one of `names`.
bool ReadRecordFile(const FileDataHandler& h, const std::vector<std::string>& names, CommitRecord& record,
                    std::string& problem) {
  std::string text;
  if (!h.ReadWhole(SaveCommit::kRecordFile, text, problem)) return false;
  try {
    engine::ReadRecord(engine::ParseJson(text, FileDataHandler::Limits()), record, engine::Archive::Policy::Strict,
                       SaveCommit::kRecordFile);
  } catch (const std::exception& e) {
    problem = e.what();
    return false;
  }
  std::vector<std::string> seen;
  for (const CommitEntry& e : record.files) {
    // The names come from the disk: only the save's own files may be renamed.
    if (std::find(names.begin(), names.end(), e.name) == names.end()) {
      problem = "names '" + e.name + "', which is no save file";
      return false;
    }
    if (std::find(seen.begin(), seen.end(), e.name) != seen.end()) {
      problem = "names " + e.name + " twice";
      return false;
    }
    seen.push_back(e.name);
  }
  return true;
}

// Puts every file of a committed save in place. False when a rename failed: the record then
// stays for the next try.
bool Complete(FileDataHandler& h, const CommitRecord& record) {
  int moved = 0;
  std::vector<std::string> off;
  std::string problem;
  for (const CommitEntry& e : record.files) {
    std::string text, ignored;
    if (h.ReadWhole(FileDataHandler::TemporaryName(e.name), text, ignored) && e.Holds(text)) {
      if (!h.CommitTemporary(e.name, problem)) {
        Warn("save " + std::to_string(record.generation) + " could not be completed (" + problem +
             "); the next start tries again");
        return false;
      }
      ++moved;
    } else if (!(h.ReadWhole(e.name, text, ignored) && e.Holds(text))) {
      off.push_back(e.name);
    }
  }
  h.SyncFolder(problem);
  if (!h.Remove(SaveCommit::kRecordFile, problem)) {
    Warn("the record of save " + std::to_string(record.generation) + " could not be removed (" + problem + ")");
    return false;
  }
  h.SyncFolder(problem);
  if (moved > 0) {
    Warn("completed save " + std::to_string(record.generation) + ", interrupted after its commit (" +
         std::to_string(moved) + " files put in place)");
  }
  for (const std::string& name : off) {
    Warn(name + " does not hold what save " + std::to_string(record.generation) + " wrote; it loads as it stands");
  }
  return true;
}

// Removes the temporaries of `names` and of the record; how many there were.
int Discard(FileDataHandler& h, const std::vector<std::string>& names) {
  int removed = 0;
  auto drop = [&](const std::string& name) {
    if (!h.Exists(FileDataHandler::TemporaryName(name))) return;
    std::string problem;
    if (h.Remove(FileDataHandler::TemporaryName(name), problem)) ++removed;
  };
  for (const std::string& name : names) drop(name);
  drop(SaveCommit::kRecordFile);
  return removed;
}

}  // namespace

void SaveCommit::Recover(FileDataHandler& h, const std::vector<std::string>& names) {
  if (h.Exists(kRecordFile)) {
    CommitRecord record;
    std::string problem;
    if (ReadRecordFile(h, names, record, problem)) {
      if (!Complete(h, record)) return;
    } else {
      // Written whole and renamed into place, a damaged record is no save's: the files as
      // they stand are the last whole save.
      std::string keptProblem;
      const std::string kept = h.KeepAside(kRecordFile, keptProblem);
      Warn(std::string(kRecordFile) + " is damaged (" + problem + "); " +
           (kept.empty() ? "it could not be kept aside (" + keptProblem + ")" : "kept as " + kept));
    }
  }
  if (int removed = Discard(h, names); removed > 0) {
    Warn("removed " + std::to_string(removed) + " temporary files of a save that did not commit");
  }
}

SaveCommit::Outcome SaveCommit::Write(FileDataHandler& h, long long generation, const std::vector<File>& files,
                                      std::string& problem) {
  std::vector<std::string> names;
  for (const File& f : files) names.push_back(f.name);
  // A commit an earlier save left pending must land before its temporaries are overwritten.
  if (h.Exists(kRecordFile)) {
    Recover(h, names);
    if (h.Exists(kRecordFile)) {
      problem = "an earlier save is not completed yet";
      return Outcome::NotCommitted;
    }
  }

  CommitRecord record{generation, {}};
  bool ok = true;
  for (const File& f : files) {
    ok = h.WriteTemporary(f.name, f.text, problem);
    if (!ok) break;
    record.files.push_back({f.name, static_cast<long long>(f.text.size()), Checksum(f.text)});
  }
  // The temporaries must be on the device before a record says they are.
  ok = ok && h.SyncFolder(problem) && h.WriteTemporary(kRecordFile, engine::RecordText(record, true), problem);
  bool renamed = ok && h.CommitTemporary(kRecordFile, problem);
  // And the record before any rename replaces a file of the previous save: until it is, the
  // save is undone rather than trusted.
  if (renamed && !h.SyncFolder(problem)) {
    std::string ignored;
    renamed = !h.Remove(kRecordFile, ignored);
  }
  if (!renamed) {
    Discard(h, names);
    return Outcome::NotCommitted;
  }

  // Committed: the save stands; what follows only puts it in place.
  std::string late;
  bool placed = true;
  for (const File& f : files) placed = h.CommitTemporary(f.name, late) && placed;
  placed = placed && h.SyncFolder(late) && h.Remove(kRecordFile, late) && h.SyncFolder(late);
  if (placed) return Outcome::Completed;
  Recover(h, names);
  return h.Exists(kRecordFile) ? Outcome::Committed : Outcome::Completed;
}

}  // namespace Base
