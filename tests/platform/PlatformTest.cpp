/*
 * Gives a running test its own folder under the system's temporary directory and makes it the
 * engine's persistent data path. Services are uninstalled before the engine is torn down and the
 * folder deleted.
 */
#include "PlatformTest.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "engine/app/Application.h"
#include "platform/Services.h"

namespace platform::testing {

namespace fs = std::filesystem;

void PlatformTest::SetUp() {
  EngineTest::SetUp();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "-" + info->name();
  // Parameterized test names contain slashes, which would split the folder name into nested
  // directories.
  for (char& c : name) c = (c == '/') ? '_' : c;
  dir_ = fs::temp_directory_path() / ("emberwake-platform-" + std::to_string(::getpid()) + "-" + name);
  // Clears what an earlier run with the same process id may have left.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  engine::Application::SetPersistentDataPath(dir_.string());
}

void PlatformTest::TearDown() {
  Services::Uninstall();
  EngineTest::TearDown();
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing.
  fs::remove_all(dir_, ec);
}

std::string PlatformTest::ReadFile(const fs::path& file) const {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void PlatformTest::WriteFile(const fs::path& file, const std::string& text) const {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string PlatformTest::AllFileBytes() const {
  std::string all;
  for (const auto& e : fs::recursive_directory_iterator(dir_)) {
    if (e.is_regular_file()) all += ReadFile(e.path());
  }
  return all;
}

}  // namespace platform::testing
