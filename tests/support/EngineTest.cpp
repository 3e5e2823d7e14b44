/*
 * Captures log messages and gives each engine test a freshly reset engine that moves only when
 * stepped. SetUp() and TearDown() bracket the test with resets. The LogCapture is made after the
 * first reset and stays subscribed to the engine's log until it is destroyed.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/random/Random.h"

namespace engine::testing {

LogCapture::LogCapture() {
  token_ = Debug::logMessageReceived().Subscribe(
      [this](const std::string& m, const std::string& s, LogType t) { entries_.push_back({m, s, t}); });
}

LogCapture::~LogCapture() { Debug::logMessageReceived().Unsubscribe(token_); }

int LogCapture::Count(LogType type) const {
  int n = 0;
  for (const auto& e : entries_) n += e.type == type ? 1 : 0;
  return n;
}

bool LogCapture::Contains(std::string_view text, LogType type) const {
  for (const auto& e : entries_) {
    if (e.type == type && e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& e : entries_) {
    if (e.message.find(text) != std::string::npos) return true;
  }
  return false;
}

std::filesystem::path UniqueTempDir(std::string_view tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "ember-" + std::string(tag) + "-" + std::to_string(::getpid());
  // Outside a running test `info` is null and the name ends at the process id.
  if (info) name += std::string("-") + info->test_suite_name() + "-" + info->name();
  return std::filesystem::temp_directory_path() / name;
}

void EngineTest::SetUp() {
  Debug::SetEchoLevel(LogType::Warning);
  Engine::Reset();
  Random::InitState(1);
  log_ = std::make_unique<LogCapture>();
}

void EngineTest::TearDown() {
  // The capture outlives this reset, so messages logged during it can still be received.
  Engine::Reset();
  log_.reset();
}

void EngineTest::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) Engine::Tick(dt);
}

void EngineTest::StepSeconds(double seconds, double dt) {
  // Rounds up to whole frames: 0.51 seconds at 1/60 is 30.6, so 31. The 1e-9 keeps rounding error
  // from turning an exact 30 into 31.
  int frames = static_cast<int>(std::ceil(seconds / dt - 1e-9));
  Step(frames, dt);
}

}  // namespace engine::testing
