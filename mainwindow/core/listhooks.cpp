#include "mainwindow/core/listhooks.h"

namespace orq {

void WindowModelListHooks::modelLoaded(const ModelLoadResult &result) {
  if (result.loaded) {
    // Another main model (or another project, which loads its model) ends the split state.
    e_.SplitModelCurrent = false;
    e_.ProjectSaveDisabled = false;
  }
  TableModelListHooks::modelLoaded(result);
}

} // namespace orq
