#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orq {

int WorkerCount(const ComputeOptions &o, int count) {
  int n = o.MaxThreads;
  if (n <= 0)
    n = std::min(8, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
  return std::max(1, std::min(n, count));
}

void ParallelFor(int count, const ComputeOptions &o, const std::function<void(int)> &fn) {
  if (count <= 0)
    return;
  const int workers = WorkerCount(o, count);
  if (workers == 1) {
    for (int i = 0; i < count; ++i)
      fn(i);
    return;
  }
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto run = [&] {
    try {
      for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1))
        fn(i);
    } catch (...) {
      std::lock_guard<std::mutex> lock(failureLock);
      if (!failure)
        failure = std::current_exception();
      next.store(count);
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(workers - 1));
  for (int t = 1; t < workers; ++t) {
    try {
      threads.emplace_back(run);
    } catch (const std::system_error &) {
      break; // fewer threads share the same work
    }
  }
  run();
  for (std::thread &t : threads)
    t.join();
  if (failure)
    std::rethrow_exception(failure);
}

} // namespace orq
