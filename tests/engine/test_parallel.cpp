#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/parallel.h"

using namespace orq;

TEST(ParallelFor, EachPieceOnceAndFailuresPassedOn) {
  for (int threads : {0, 1, 3}) {
    const ComputeOptions o{true, threads};
    for (int count : {0, 1, 7, 500}) {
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
    EXPECT_GE(ran.load(), 21);
  }
  EXPECT_EQ(WorkerCount(ComputeOptions{true, 3}, 2), 2);
  EXPECT_EQ(WorkerCount(ComputeOptions{true, 3}, 100), 3);
}
