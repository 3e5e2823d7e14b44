#pragma once
#include <functional>
#include <optional>
#include <string>

#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveJson.h"

namespace Base {

enum class FileLoad {
  Loaded,
  Missing,  // no such file, or its whole text is the JSON null
  Damaged,  // the file exists but cannot be read or does not fit the record
};

// Reads and writes single save files in one folder. A write never leaves a file half
// written: the text goes to "<name>.tmp", is flushed to the device, and then replaces the
// file in one rename, so a crash or a failure at any point leaves the previous file whole.
class FileDataHandler {
 public:
  static constexpr const char* kBetaFile = "beta.json";
  static constexpr const char* kBetaTemplateFolder = "BetaTemplate";

  explicit FileDataHandler(std::string dataDirPath);

  const std::string& dataDirPath() const { return dataDirPath_; }
  std::string FullPath(const std::string& fileName) const;

  // `data` is set only when Loaded; `problem` says what is wrong with a Damaged file.
  template <savejson::Readable T>
  FileLoad Load(const std::string& fileName, std::optional<T>& data, std::string& problem) const {
    data.reset();
    std::string text;
    FileLoad read = ReadText(fileName, text, problem);
    if (read != FileLoad::Loaded) return read;
    try {
      savejson::Json json = savejson::Parse(text);
      if (json.is_null()) return FileLoad::Missing;
      T record{};
      savejson::ReadValue(json, "", record);
      data = std::move(record);
      return FileLoad::Loaded;
    } catch (const std::exception& e) {
      problem = e.what();
      return FileLoad::Damaged;
    }
  }

  // Indented JSON, replacing the file whole. False (with `problem`) when the file could not be
  // written; the previous file is then untouched.
  template <savejson::Writable T>
  bool Save(const T& data, const std::string& fileName, std::string& problem) const {
    if (!WriteTemporary(fileName, savejson::ToText(data, true), problem)) return false;
    return CommitTemporary(fileName, problem);
  }

  // The two halves of Save, for writing several files as one save: first every temporary
  // file, then every rename.
  bool WriteTemporary(const std::string& fileName, const std::string& text, std::string& problem) const;
  bool CommitTemporary(const std::string& fileName, std::string& problem) const;
  void DiscardTemporary(const std::string& fileName) const;

  // Moves a damaged file out of the way under a new name ("newMisc.corrupt-20240501T102030Z.json")
  // so that no later save replaces it. Returns the new name, or empty (with `problem`).
  std::string KeepAside(const std::string& fileName, std::string& problem) const;

  // The whole record in "beta.json"; without one (or when it is damaged, which is kept aside
  // and logged) the first asset of "BetaTemplate". Throws std::runtime_error("text") when
  // there is no such asset.
  bool LoadBeta(std::optional<SaveFile>& data) const;
  bool SaveBeta(const SaveFile& data, std::string& problem) const;

  // Tests: makes the write of every file for which `fault` returns true stop half-way, as a
  // crash would: the temporary file is left cut short and the write fails. Empty clears it.
  static void SetWriteFault(std::function<bool(const std::string& fileName)> fault);

 private:
  FileLoad ReadText(const std::string& fileName, std::string& text, std::string& problem) const;

  std::string dataDirPath_;
};

}  // namespace Base
