// Runs independent, side-effect-free pieces of a computation on several threads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/engine_state.h"

namespace orq {

// Number of threads a computation of `count` pieces uses under the options.
int WorkerCount(const ComputeOptions &o, int count);

// Calls fn(i) for i = 0 .. count-1, each exactly once, spread over WorkerCount threads; returns when
// all are done. An exception thrown by fn is passed on to the caller after every thread has ended.
void ParallelFor(int count, const ComputeOptions &o, const std::function<void(int)> &fn);

// A long computation in pieces (the columns or rows of samples of a level map) that the interface
// thread consumes one by one, in index order, while the pool's threads compute the pieces after it.
//
//   OrderedPieces run(count, options, [&](int i) { return samplesOfColumn(i); });
//   while (run.taken() < count && !stopRequested()) {
//     const OrderedPieces::Piece column = run.take(); // piece run.taken() - 1
//     drawColumn(column);                             // in order, on this thread
//     letEventsRun();                                 // the stop button, the progress caption
//   }
//   // leaving the scope (or stop()) ends the run: no new piece starts, pieces done ahead are dropped
//
// compute(i) runs on any thread, at most once per piece, so it may only read what stays unchanged
// for the whole run (a snapshot of the array and a frequency plan). The pool's threads never wait
// for the consumer: they compute at most `ahead` pieces beyond the last one taken (so memory holds a
// few pieces), then leave the pool free for other work and come back when a piece is taken. The
// consumer never waits idle either: while its next piece is not done it computes pieces itself, so
// with one thread (MaxThreads 1) the run is the plain serial loop. Whatever the thread count, the
// consumer sees the same pieces in the same order.
class OrderedPieces {
public:
  using Piece = std::vector<std::optional<double>>;

  // ahead 0 chooses twice the number of threads.
  OrderedPieces(int count, const ComputeOptions &o, std::function<Piece(int)> compute, int ahead = 0);
  // Stops the run and waits for the pieces being computed on other threads.
  ~OrderedPieces();
  OrderedPieces(const OrderedPieces &) = delete;
  OrderedPieces &operator=(const OrderedPieces &) = delete;

  int count() const;
  // How many pieces the consumer has taken: the index of the next one.
  int taken() const;
  // The next piece in index order, once it is done. An exception thrown by compute is passed on in
  // place of its piece; no piece after it starts. Throws std::logic_error after the last piece or
  // after stop().
  Piece take();
  // No piece starts any more; pieces done ahead of the consumer are dropped.
  void stop();

  struct State;

private:
  std::shared_ptr<State> state_;
};

} // namespace orq
