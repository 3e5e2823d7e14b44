#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Result.h"
#include "support/EngineTest.h"

namespace platform::testing {

// An engine test with a fresh folder for service files, removed afterwards, and the
// installed service set dropped.
class PlatformTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  const std::filesystem::path& dir() const { return dir_; }
  std::string ReadFile(const std::filesystem::path& file) const;
  void WriteFile(const std::filesystem::path& file, const std::string& text) const;
  // Every byte of every file below dir(), for checks that a text was never stored.
  std::string AllFileBytes() const;

  // Steps frames until `result` holds an answer (at most `maxSeconds` of real time).
  template <typename T>
  void StepUntil(const std::optional<Result<T>>& result, double maxSeconds = 30) {
    for (double t = 0; !result && t < maxSeconds; t += kFrame) Step();
  }
  // Starts a call with a callback that keeps the answer, then steps until it arrives.
  template <typename T, typename Start>
  Result<T> Await(Start start) {
    std::optional<Result<T>> r;
    start([&r](const Result<T>& answer) { r = answer; });
    StepUntil(r);
    EXPECT_TRUE(r) << "no answer within 30 s";
    return r ? *r : Result<T>::Failure("no answer");
  }

 private:
  std::filesystem::path dir_;
};

// A callback that stores its answer in `slot`.
template <typename T>
Callback<T> Into(std::optional<Result<T>>& slot) {
  return [&slot](const Result<T>& r) { slot = r; };
}

}  // namespace platform::testing
