// The model lists' calls into the main window: the parameter boxes of the table model, and the
// engine state that a new main model makes stale.
#pragma once

#include "engine/engine_state.h"
#include "engine/tablemodel.h"

namespace orq {

class WindowModelListHooks : public TableModelListHooks {
public:
  WindowModelListHooks(Form1Core &c, EngineState &e) : TableModelListHooks(c), e_(e) {}
  // Every model the window loads into the main model goes through here. A record that was
  // replaced is no longer the flat split of a curved model, so it may be saved as a model again.
  // The project's own save ban is not lifted here: a reload of the split project's model keeps it.
  void modelLoaded(const ModelLoadResult &result) override;

private:
  EngineState &e_;
};

} // namespace orq
