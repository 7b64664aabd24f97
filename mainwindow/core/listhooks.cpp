#include "mainwindow/core/listhooks.h"

namespace orq {

void WindowModelListHooks::modelLoaded(const ModelLoadResult &result) {
  if (result.loaded) {
    // Another main model (or another project, which loads its model) may be saved as a model
    // again. The project's save commands stay disabled for the rest of the run.
    e_.SplitModelCurrent = false;
  }
  TableModelListHooks::modelLoaded(result);
}

} // namespace orq
