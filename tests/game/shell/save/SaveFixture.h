#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/serial/Record.h"
#include "game/shell/save/FileDataHandler.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveCloud.h"
#include "game/shell/save/SaveFile.h"
#include "support/EngineTest.h"

namespace savetest {

// A cloud side that records what it is handed.
class RecordingCloud : public SaveCloud {
 public:
  void SaveGame(const Base::SaveFile& record) override { saved.push_back(record); }
  void LoadData(LoadDone done) override { done(nullptr, nullptr); }
  std::string PlayerId() const override { return playerId; }
  void LogCrash(const std::string& text) override { crashLog.push_back(text); }

  std::vector<Base::SaveFile> saved;
  std::vector<std::string> crashLog;
  std::string playerId = "player-7";
};

// A fresh engine, a private save folder, a fixed clock and a recording cloud per test.
class SaveTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path PathOf(const std::string& name) const { return dir_ / name; }
  bool Exists(const std::string& name) const { return std::filesystem::exists(PathOf(name)); }
  std::string ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::string& text) const;
  // Every file name in the save folder, sorted.
  std::vector<std::string> Files() const;
  // The files whose names start with `prefix`.
  std::vector<std::string> FilesStartingWith(const std::string& prefix) const;
  // For tests that expect warnings or errors: the log is still captured, no longer echoed.
  void Quiet() { engine::Debug::SetEcho(false); }

  static const SaveClock::TimePoint kNow;  // 2024-05-02T00:10:00Z
  RecordingCloud cloud;

 private:
  std::filesystem::path dir_;
};

// `record` read from `text` as a save file is, and the mends that took.
template <engine::Visitable T>
std::vector<engine::Repair> ReadText(const std::string& text, T& record) {
  return engine::ReadRecord(engine::ParseJson(text, Base::FileDataHandler::Limits()), record,
                            engine::Archive::Policy::Repair, "test.json")
      .repairs;
}

// The whole text of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

// A record in which every member differs from its fresh value.
Base::SaveFile FullRecord();

}  // namespace savetest
