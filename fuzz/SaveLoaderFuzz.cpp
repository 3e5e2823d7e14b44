// Feeds arbitrary bytes to the save loader. The first byte picks the file they become (a
// current part file, an older part file or the beta record); the rest is its text. Whatever
// the bytes, loading must neither crash nor throw, whatever it loads must keep every rule of
// its members, and it must save and load back unchanged. The text is also read as a whole
// record, the form of the cloud copy.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/log/Debug.h"
#include "engine/serial/Record.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"
#include "game/shell/save/SaveFileCollector.h"

namespace fs = std::filesystem;

namespace {
const char* const kFiles[] = {
    SaveFileCollector::kCharacterFile,    SaveFileCollector::kItemFile,       SaveFileCollector::kArchiveFile,
    SaveFileCollector::kBuildingFile,     SaveFileCollector::kMageTowerFile,  SaveFileCollector::kStateFile,
    SaveFileCollector::kMiscFile,         SaveFileCollector::kShopHistoryFile, SaveFileCollector::kOldCharacterFile,
    SaveFileCollector::kOldItemFile,      SaveFileCollector::kOldArchiveFile,  SaveFileCollector::kOldBuildingFile,
    SaveFileCollector::kOldMageTowerFile, SaveFileCollector::kOldStateFile,    SaveFileCollector::kOldMiscFile,
    Base::FileDataHandler::kBetaFile,
};
constexpr size_t kFileCount = sizeof kFiles / sizeof kFiles[0];

fs::path& Dir() {
  static fs::path dir;
  return dir;
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "save loader fuzz: %s\n", what);
  std::abort();
}

void ClearDir() {
  for (const auto& entry : fs::directory_iterator(Dir())) fs::remove_all(entry.path());
}

// A loaded record must survive its own text and a save to the device.
void CheckRoundTrip(Base::SaveFile& record) {
  (void)record.SecondsSinceLastOnline();
  try {
    (void)record.IsNewDay();
  } catch (const Base::LastLoginError&) {
  }
  for (const std::string& problem : engine::CheckRecord(record)) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    Fail("a loaded record breaks a rule of its members");
  }
  Base::SaveFile back;
  try {
    const auto read = engine::ReadRecord(engine::WriteRecord(record), back, engine::Archive::Policy::Repair);
    for (const auto& r : read.repairs) std::fprintf(stderr, "%s\n", engine::Describe(r).c_str());
    if (!read.repairs.empty()) Fail("a loaded record is mended again on its way through its text");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    Fail("a loaded record does not read back from its own text");
  }
  if (!(back == record)) Fail("a loaded record changes on its way through its text");

  ClearDir();
  if (!SaveFileCollector::SaveData(record)) Fail("a loaded record cannot be saved");
  auto reloaded = SaveFileCollector::LoadLocal();
  if (!reloaded || !(*reloaded == record)) Fail("a saved record does not load back unchanged");
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetEcho(false);
  Dir() = fs::temp_directory_path() / ("ember-save-fuzz-" + std::to_string(::getpid()));
  fs::create_directories(Dir());
  SaveFileCollector::Initialize(Dir().string());
  SaveClock::SetNow(SaveClock::Utc(2024, 5, 2, 0, 10, 0));
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Dir(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const char* file = kFiles[data[0] % kFileCount];
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  ClearDir();
  {
    std::ofstream out(Dir() / file, std::ios::binary);
    out << text;
  }
  SaveFileCollector::isBeta = file == std::string(Base::FileDataHandler::kBetaFile);
  std::unique_ptr<Base::SaveFile> record;
  if (SaveFileCollector::isBeta) {
    try {
      record = SaveFileCollector::LoadLocal();
    } catch (const std::runtime_error& e) {
      // A damaged beta record with no template to fall back on.
      if (std::string(e.what()) != "text") throw;
    }
  } else {
    record = SaveFileCollector::LoadLocal();
  }
  SaveFileCollector::isBeta = false;
  if (record) CheckRoundTrip(*record);

  Base::SaveFile whole;
  bool parsed = true;
  try {
    engine::ReadRecord(engine::ParseJson(text, Base::FileDataHandler::Limits()), whole, engine::Archive::Policy::Repair);
  } catch (const engine::JsonTextError&) {
    parsed = false;
  } catch (const engine::RecordError&) {
    parsed = false;
  }
  if (parsed) CheckRoundTrip(whole);
  return 0;
}
