/*
 * Checks the two ways work is spread over threads. ParallelFor must call the function once for
 * each index, with 0, 1 or several threads, and must pass a piece's exception back to the caller.
 * OrderedPieces computes pieces on worker threads but take() hands them back in index order. It
 * may run only a bounded number of pieces ahead of the last one taken, starts none after stop(),
 * and still delivers every piece before a failed one before it rethrows. The last test calls both
 * inside one loop to show that a run still finishes while ParallelFor also uses the workers.
 */
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/parallel.h"

using namespace orq;

TEST(ParallelFor, EachPieceOnceAndFailuresPassedOn) {
  for (int threads : {0, 1, 3}) {
    const ComputeOptions o{true, threads};
    for (int count : {0, 1, 7, 500}) {
      // Each slot must end at exactly 1, so a missed or repeated index fails; a count of 0 checks
      // that an empty range makes no call.
      std::vector<std::atomic<int>> hits(static_cast<std::size_t>(count));
      ParallelFor(count, o, [&](int i) { hits[static_cast<std::size_t>(i)].fetch_add(1); });
      for (const auto &h : hits)
        EXPECT_EQ(h.load(), 1);
    }
    std::atomic<int> ran{0};
    EXPECT_THROW(ParallelFor(50, o,
                             [&](int i) {
                               ran.fetch_add(1);
                               if (i == 20)
                                 throw std::runtime_error("piece failed");
                             }),
                 std::runtime_error);
    // ran counts every call, the failing one too; at least 21 calls must have run by the time the
    // exception reaches the caller.
    EXPECT_GE(ran.load(), 21);
  }
  // WorkerCount gives the smaller of the thread setting and the piece count: 3 threads over 2
  // pieces gives 2, over 100 pieces gives 3.
  EXPECT_EQ(WorkerCount(ComputeOptions{true, 3}, 2), 2);
  EXPECT_EQ(WorkerCount(ComputeOptions{true, 3}, 100), 3);
}

namespace {

// The index is the piece's value and the optional part is empty, so two pieces compare equal only
// when their indices match.
OrderedPieces::Piece pieceOf(int i) { return OrderedPieces::Piece{static_cast<double>(i), std::nullopt}; }

} // namespace

TEST(OrderedPieces, HandsOverInOrderWithAnyThreadCount) {
  for (int threads : {1, 3, 8}) {
    for (int ahead : {0, 1, 5}) {
      std::atomic<int> computed{0};
      OrderedPieces run(
          40, ComputeOptions{true, threads},
          [&](int i) {
            computed.fetch_add(1);
            return pieceOf(i);
          },
          ahead);
      for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(run.taken(), i);
        EXPECT_EQ(run.take(), pieceOf(i)) << threads << " " << ahead;
      }
      EXPECT_EQ(computed.load(), 40);
      // Every piece was computed once, and a take past the last piece throws logic_error.
      EXPECT_THROW(run.take(), std::logic_error);
    }
  }
}

TEST(OrderedPieces, StopsAheadOfTheConsumerAndPassesFailuresOn) {
  // Pieces never run far ahead of the one taken, and none starts after a stop.
  std::atomic<int> highest{-1};
  {
    OrderedPieces run(
        1000, ComputeOptions{true, 4},
        [&](int i) {
          int h = highest.load();
          // Raises highest to i unless another thread already stored more; on failure
          // compare_exchange_weak reloads h and the loop tries again.
          while (i > h && !highest.compare_exchange_weak(h, i)) {
          }
          return pieceOf(i);
        },
        3);
    for (int i = 0; i < 5; ++i)
      run.take();
    run.stop();
    // After 5 pieces are taken with 3 allowed ahead, no index above 8 may have started.
    EXPECT_LE(highest.load(), 5 + 3);
    EXPECT_THROW(run.take(), std::logic_error);
  }
  EXPECT_LE(highest.load(), 5 + 3);

  // The pieces before a failed one still come, even when the failure is found first.
  for (int threads : {1, 4}) {
    OrderedPieces run(20, ComputeOptions{true, threads}, [](int i) {
      if (i == 6)
        throw std::runtime_error("piece failed");
      if (i < 6)
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
      return pieceOf(i);
    });
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(run.take(), pieceOf(i));
    EXPECT_THROW(run.take(), std::runtime_error);
  }
}

TEST(OrderedPieces, SharesThePoolWithParallelFor) {
  // A ParallelFor between two pieces (the read-out's levels while the map runs) takes the pool's
  // threads; the run still hands over every piece.
  OrderedPieces run(30, ComputeOptions{true, 8}, pieceOf, 2);
  for (int i = 0; i < 30; ++i) {
    std::atomic<int> sum{0};
    ParallelFor(16, ComputeOptions{true, 8}, [&](int k) { sum.fetch_add(k); });
    // The sum of 0 to 15 is 120, so each of the 16 indices ran once while the ordered run waits.
    EXPECT_EQ(sum.load(), 120);
    EXPECT_EQ(run.take(), pieceOf(i));
  }
}
