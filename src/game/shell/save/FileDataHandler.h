#pragma once
#include <functional>
#include <optional>
#include <string>

#include <vector>

#include "engine/serial/Record.h"
#include "game/shell/save/SaveFile.h"

namespace Base {

enum class FileLoad {
  Loaded,
  Missing,  // no such file, or its whole text is the JSON null
  Damaged,  // the file exists but cannot be read, does not parse, or its top level is no object
};

// The file operations of the save path; a test can make any of them fail or crash.
enum class FileOp { Open, Write, Flush, Sync, Rename, Remove };
enum class FileFault { None, Fail, Crash };

// Thrown by an operation the test seam crashes. Nothing on the save path catches it (it is
// no std::exception), so the folder is left as a killed process would leave it.
struct SimulatedCrash {};

// What loading one file found besides the record.
struct FileReport {
  std::string problem;                 // why a Damaged file was refused
  std::vector<engine::Repair> repairs;  // the values of a Loaded file that were mended
};

// Reads and writes single save files in one folder, and holds the file operations a save is
// made of. A file is never replaced half written: the text goes to "<name>.tmp", is flushed to
// the device, and then replaces the file in one rename. Saves of several files commit them
// as one (SaveCommit).
class FileDataHandler {
 public:
  static constexpr const char* kBetaFile = "beta.json";
  static constexpr const char* kBetaTemplateFolder = "BetaTemplate";

  explicit FileDataHandler(std::string dataDirPath);

  const std::string& dataDirPath() const { return dataDirPath_; }
  std::string FullPath(const std::string& fileName) const;

  // Far above any real save; a file past one of them is damage, refused before the parser
  // builds anything deeper or longer.
  static const engine::JsonLimits& Limits();

  // `data` is set only when Loaded, with every value that did not fit mended (listed in
  // `report.repairs`); `report.problem` says why a Damaged file was refused.
  template <engine::Visitable T>
  FileLoad Load(const std::string& fileName, std::optional<T>& data, FileReport& report) const {
    data.reset();
    std::string text;
    FileLoad read = ReadText(fileName, text, report.problem);
    if (read != FileLoad::Loaded) return read;
    try {
      engine::Json json = engine::ParseJson(text, Limits());
      if (json.is_null()) return FileLoad::Missing;
      T record{};
      report.repairs = engine::ReadRecord(json, record, engine::Archive::Policy::Repair, fileName).repairs;
      data = std::move(record);
      return FileLoad::Loaded;
    } catch (const std::exception& e) {
      report.problem = e.what();
      return FileLoad::Damaged;
    }
  }

  // Indented JSON, replacing the file whole. False (with `problem`) when the file could not be
  // written; the previous file is then untouched.
  template <engine::Visitable T>
  bool Save(const T& data, const std::string& fileName, std::string& problem) const {
    return Save(engine::RecordText(data, true), fileName, problem);
  }
  bool Save(const std::string& text, const std::string& fileName, std::string& problem) const;

  // The operations a save is made of, each through the test seam; false (with `problem`) on
  // failure. WriteTemporary opens, writes and flushes "<name>.tmp"; CommitTemporary renames it
  // over the file; SyncFolder makes the folder's renames and new files durable.
  static std::string TemporaryName(const std::string& fileName);
  bool WriteTemporary(const std::string& fileName, const std::string& text, std::string& problem) const;
  bool CommitTemporary(const std::string& fileName, std::string& problem) const;
  bool Rename(const std::string& from, const std::string& to, std::string& problem) const;
  bool Remove(const std::string& fileName, std::string& problem) const;
  bool SyncFolder(std::string& problem) const;
  // Removes "<name>.tmp" when there is one.
  void DiscardTemporary(const std::string& fileName) const;
  bool Exists(const std::string& fileName) const;
  // The whole text; false (with `problem`) when missing or unreadable.
  bool ReadWhole(const std::string& fileName, std::string& text, std::string& problem) const;

  // Moves a damaged file out of the way under a new name ("newMisc.corrupt-20240501T102030Z.json")
  // so that no later save replaces it. Returns the new name, or empty (with `problem`).
  std::string KeepAside(const std::string& fileName, std::string& problem) const;
  // Copies a repaired file aside under such a name, once: a copy already aside with the same
  // bytes is kept and named instead. Returns the copy's name, or empty (with `problem`).
  std::string CopyAside(const std::string& fileName, std::string& problem) const;

  // One warning per mend, naming the file; with `copyAside` the file as it stands is
  // copied aside once (CopyAside), so the next save may write the mended record.
  void ReportRepairs(const std::string& fileName, const std::vector<engine::Repair>& repairs, bool copyAside) const;

  // The whole record in "beta.json" (mended values logged and the file copied aside); without
  // one (or when it is damaged, which is kept aside and logged) the first asset of
  // "BetaTemplate". Throws std::runtime_error("text") when there is no such asset.
  bool LoadBeta(std::optional<SaveFile>& data) const;
  bool SaveBeta(const SaveFile& data, std::string& problem) const;

  // Tests: asked before every file operation of the save path with the file's name (the
  // folder's, for Sync). Fail makes the operation fail as a device would; Crash throws
  // SimulatedCrash there, a write having written half its bytes. Empty clears it.
  static void SetFaultSeam(std::function<FileFault(FileOp op, const std::string& fileName)> seam);

 private:
  FileLoad ReadText(const std::string& fileName, std::string& text, std::string& problem) const;
  std::string AsideName(const std::string& fileName, std::string& problem) const;

  std::string dataDirPath_;
};

}  // namespace Base
