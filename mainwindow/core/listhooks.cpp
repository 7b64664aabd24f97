#include "mainwindow/core/listhooks.h"

namespace orq {

void WindowModelListHooks::modelLoaded(const ModelLoadResult &result) {
  if (result.loaded) {
    // Another main model (or another project, which loads its model) may be saved as a model
    // again. The project's save commands follow the project, not its model.
    e_.SplitModelCurrent = false;
  }
  TableModelListHooks::modelLoaded(result);
}

} // namespace orq
