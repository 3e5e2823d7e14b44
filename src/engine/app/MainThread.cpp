/*
 * Queues work under a mutex and runs it in batches on whichever thread calls Pump.
 */
#include "engine/app/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/log/Debug.h"

namespace engine {

namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
}  // namespace

void MainThread::Post(std::function<void()> work) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(work));
}

void MainThread::Pump() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(g_mutex);
    // Swapping under the lock lets the batch run unlocked, so work may itself call Post without
    // deadlock.
    batch.swap(g_queue);
  }
  for (auto& work : batch) {
    // One job's std::exception does not stop the rest.
    try {
      work();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

size_t MainThread::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

void MainThread::Reset() {
  std::lock_guard lock(g_mutex);
  g_queue.clear();
}

}  // namespace engine
