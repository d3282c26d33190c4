#pragma once

class QWidget;

namespace vorta {

// SIGTERM and SIGINT close the window as its close button does, so that the
// program ends through its close handler with exit status 0, also in the
// middle of a busy span. A second signal of the same kind ends the process
// at once, as if no handler were installed.
void CloseOnSignals(QWidget& window);

}  // namespace vorta
