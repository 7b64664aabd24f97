// Runs independent, side-effect-free pieces of a computation on several threads.
#pragma once

#include <functional>

#include "engine/engine_state.h"

namespace orq {

// Number of threads a computation of `count` pieces uses under the options.
int WorkerCount(const ComputeOptions &o, int count);

// Calls fn(i) for i = 0 .. count-1, each exactly once, spread over WorkerCount threads; returns when
// all are done. An exception thrown by fn is passed on to the caller after every thread has ended.
void ParallelFor(int count, const ComputeOptions &o, const std::function<void(int)> &fn);

} // namespace orq
