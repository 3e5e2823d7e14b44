#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/log/Debug.h"

namespace engine::testing {

// Every log message written while it lives.
class LogCapture {
 public:
  struct Entry {
    std::string message;
    std::string stack;
    LogType type;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Entry>& entries() const { return entries_; }
  int Count(LogType type) const;
  bool Contains(std::string_view text, LogType type) const;
  bool Contains(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
  EventToken token_;
};

// A folder under the system's temporary directory unique to this process and the running test,
// so parallel test processes never share one. Not created; callers create and remove it.
std::filesystem::path UniqueTempDir(std::string_view tag);

// A fresh engine per test: everything reset, the generator seeded with 1, frames stepped
// with a fixed delta. Log messages are captured; echo shows warnings and worse only.
class EngineTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1, double dt = kFrame);
  // Steps whole frames until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, double dt = kFrame);

  LogCapture& log() { return *log_; }

 private:
  std::unique_ptr<LogCapture> log_;
};

}  // namespace engine::testing
