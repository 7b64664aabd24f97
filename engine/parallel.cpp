#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace orq {

namespace {

constexpr int kMostThreads = 8;

// One call of ParallelFor: pieces are taken one at a time until none is left. The caller waits
// for the pieces to be done, not for the helpers to wake up, so a helper the system schedules late
// costs nothing: it finds no piece left.
struct Job {
  const std::function<void(int)> *fn = nullptr;
  int count = 0;
  std::atomic<int> next{0};
  std::atomic<int> helpers{0}; // helper places left
  std::atomic<int> done{0};
  std::mutex lock;
  std::condition_variable finished;
  std::exception_ptr failure;

  void work() {
    for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) {
      try {
        (*fn)(i);
      } catch (...) {
        std::lock_guard<std::mutex> g(lock);
        if (!failure)
          failure = std::current_exception();
      }
      if (done.fetch_add(1) + 1 == count) {
        std::lock_guard<std::mutex> g(lock);
        finished.notify_all();
      }
    }
  }
};

// Helper threads kept for the whole run, so a computation does not pay for starting threads.
class Pool {
public:
  Pool() {
    const int n = std::min(kMostThreads, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))) - 1;
    for (int i = 0; i < n; ++i) {
      try {
        threads_.emplace_back([this] { run(); });
      } catch (const std::system_error &) {
        break; // fewer helpers share the same work
      }
    }
  }
  ~Pool() {
    {
      std::lock_guard<std::mutex> g(lock_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread &t : threads_)
      t.join();
  }
  int helpers() const { return static_cast<int>(threads_.size()); }

  void post(const std::shared_ptr<Job> &job) {
    {
      std::lock_guard<std::mutex> g(lock_);
      job_ = job;
      ++serial_;
    }
    wake_.notify_all();
  }

private:
  void run() {
    unsigned long long seen = 0;
    for (;;) {
      std::shared_ptr<Job> job;
      {
        std::unique_lock<std::mutex> g(lock_);
        wake_.wait(g, [&] { return stop_ || serial_ != seen; });
        if (stop_)
          return;
        seen = serial_;
        job = job_;
      }
      if (job && job->helpers.fetch_sub(1) > 0)
        job->work();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::shared_ptr<Job> job_;
  unsigned long long serial_ = 0;
  bool stop_ = false;
};

Pool &pool() {
  static Pool p;
  return p;
}

} // namespace

int WorkerCount(const ComputeOptions &o, int count) {
  int n = o.MaxThreads;
  if (n <= 0)
    n = std::min(kMostThreads, static_cast<int>(std::max(1u, std::thread::hardware_concurrency())));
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
  Pool &p = pool();
  auto job = std::make_shared<Job>();
  job->fn = &fn;
  job->count = count;
  job->helpers = std::min(workers - 1, p.helpers());
  p.post(job);
  job->work();
  {
    std::unique_lock<std::mutex> g(job->lock);
    job->finished.wait(g, [&] { return job->done.load() == count; });
  }
  // No helper calls fn any more: every piece was taken before done reached count.
  if (job->failure)
    std::rethrow_exception(job->failure);
}

} // namespace orq
