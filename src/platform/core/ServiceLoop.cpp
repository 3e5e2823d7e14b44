#include "platform/core/ServiceLoop.h"

#include <algorithm>
#include <vector>

#include "engine/app/MainThread.h"
#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace platform {

namespace {
struct Timer {
  ServiceLoop::TimerId id;
  double due;
  std::function<void()> work;
};

class TimerSystem final : public engine::EngineSystem {
 public:
  std::vector<Timer> timers;  // in the order they were set
  ServiceLoop::TimerId lastId = 0;
  bool registered = false;

  void EndFrame() override {
    const double now = engine::Time::realtimeAsDouble();
    // Move the due ones out first: posting may not re-enter, but a later frame's work may
    // set new timers while this list is being walked.
    std::vector<Timer> due;
    std::erase_if(timers, [&](Timer& t) {
      if (t.due > now + 1e-9) return false;
      due.push_back(std::move(t));
      return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
    for (auto& t : due) engine::MainThread::Post(std::move(t.work));
  }
  void Reset() override { timers.clear(); }
};

TimerSystem& S() {
  static TimerSystem s;
  if (!s.registered) {
    engine::Engine::AddSystem(&s);
    s.registered = true;
  }
  return s;
}
}  // namespace

ServiceLoop::TimerId ServiceLoop::After(double realSeconds, std::function<void()> work) {
  TimerSystem& s = S();
  const double delay = realSeconds > 0 ? realSeconds : 0;
  s.timers.push_back({++s.lastId, engine::Time::realtimeAsDouble() + delay, std::move(work)});
  return s.lastId;
}

bool ServiceLoop::Cancel(TimerId id) {
  return std::erase_if(S().timers, [id](const Timer& t) { return t.id == id; }) > 0;
}

size_t ServiceLoop::Pending() { return S().timers.size(); }

}  // namespace platform
