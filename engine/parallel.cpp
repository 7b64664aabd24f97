#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace orq {

namespace {

constexpr int kMostThreads = 8;

// Work the pool's helper threads join when it is posted.
struct Task {
  virtual ~Task() = default;
  virtual void help() = 0;
};

// One call of ParallelFor: pieces are taken one at a time until none is left. The caller waits
// for the pieces to be done, not for the helpers to wake up, so a helper the system schedules late
// costs nothing: it finds no piece left.
struct Job : Task {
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

  void help() override {
    if (helpers.fetch_sub(1) > 0)
      work();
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

  void post(const std::shared_ptr<Task> &job) {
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
      std::shared_ptr<Task> job;
      {
        std::unique_lock<std::mutex> g(lock_);
        wake_.wait(g, [&] { return stop_ || serial_ != seen; });
        if (stop_)
          return;
        seen = serial_;
        job = job_;
      }
      if (job)
        job->help();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex lock_;
  std::condition_variable wake_;
  std::shared_ptr<Task> job_;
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

namespace orq {

struct OrderedPieces::State : Task {
  std::mutex lock;
  std::condition_variable changed;
  std::function<Piece(int)> compute;
  int count = 0;
  int ahead = 1;
  int helpersMost = 0; // pool threads that may work on the run at once
  int helping = 0;     // pool threads working on it now
  int started = 0;     // pieces claimed so far, in index order
  int taken = 0;
  bool stopped = false;
  std::exception_ptr failure; // of the first failed piece in index order
  int failedAt = 0;
  std::vector<std::optional<Piece>> done;

  // The next piece to compute, when the run goes on and the window ahead of the consumer allows.
  // Called with the lock held.
  std::optional<int> claim() {
    if (stopped || failure || started >= count || started >= taken + ahead)
      return std::nullopt;
    return started++;
  }

  // Computes piece i without the lock and stores it (or its failure) with the lock held again.
  void computeUnlocked(std::unique_lock<std::mutex> &g, int i) {
    g.unlock();
    std::optional<Piece> piece;
    std::exception_ptr fault;
    try {
      piece = compute(i);
    } catch (...) {
      fault = std::current_exception();
    }
    g.lock();
    if (fault && (!failure || i < failedAt)) {
      failure = fault;
      failedAt = i;
    } else if (!stopped && piece) {
      done[static_cast<std::size_t>(i)] = std::move(piece);
    }
    changed.notify_all();
  }

  void help() override {
    std::unique_lock<std::mutex> g(lock);
    if (helping >= helpersMost)
      return;
    ++helping;
    for (std::optional<int> i = claim(); i; i = claim())
      computeUnlocked(g, *i);
    --helping;
    changed.notify_all();
  }
};

OrderedPieces::OrderedPieces(int count, const ComputeOptions &o, std::function<Piece(int)> compute, int ahead)
    : state_(std::make_shared<State>()) {
  State &s = *state_;
  s.compute = std::move(compute);
  s.count = std::max(0, count);
  const int workers = WorkerCount(o, s.count);
  s.ahead = ahead > 0 ? ahead : 2 * workers;
  s.done.resize(static_cast<std::size_t>(s.count));
  if (workers > 1) {
    s.helpersMost = std::min(workers - 1, pool().helpers());
    pool().post(state_);
  }
}

OrderedPieces::~OrderedPieces() {
  stop();
  std::unique_lock<std::mutex> g(state_->lock);
  state_->changed.wait(g, [this] { return state_->helping == 0; });
  // The pool may keep the posted run after this; nothing calls compute any more.
  state_->compute = nullptr;
}

int OrderedPieces::count() const { return state_->count; }

int OrderedPieces::taken() const {
  std::lock_guard<std::mutex> g(state_->lock);
  return state_->taken;
}

OrderedPieces::Piece OrderedPieces::take() {
  State &s = *state_;
  std::unique_lock<std::mutex> g(s.lock);
  if (s.stopped || s.taken >= s.count)
    throw std::logic_error("no piece left to take");
  auto &slot = s.done[static_cast<std::size_t>(s.taken)];
  // Pieces before a failed one were all claimed before it, so they come; the failure is passed on
  // in its place.
  while (!slot) {
    if (s.failure && s.failedAt == s.taken)
      std::rethrow_exception(s.failure);
    if (const std::optional<int> i = s.claim())
      s.computeUnlocked(g, *i);
    else
      s.changed.wait(g);
  }
  Piece piece = std::move(*slot);
  slot.reset();
  ++s.taken;
  const bool wake = s.helping < s.helpersMost && s.started < s.count;
  g.unlock();
  // A helper that left at the end of the window, or went to other work, comes back.
  if (wake)
    pool().post(state_);
  return piece;
}

void OrderedPieces::stop() {
  std::lock_guard<std::mutex> g(state_->lock);
  state_->stopped = true;
  for (auto &piece : state_->done)
    piece.reset();
}

} // namespace orq
