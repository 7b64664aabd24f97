#include "mainwindow/core/listhooks.h"

namespace orq {

void WindowModelListHooks::modelLoaded(const ModelLoadResult &result) {
  if (result.loaded) {
    e_.SplitModelCurrent = false;
  }
  TableModelListHooks::modelLoaded(result);
}

} // namespace orq
