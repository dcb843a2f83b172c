// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/watched_window.h"

#include "shell/controls.h"

namespace tabulo {

// Copies the captions of the control rows into the seven label slots, so LabelText has an answer
// before any SetLabelText.
WatchedWindow::WatchedWindow(WindowOps& window) : window_(window) {
    labels_[Slot(Label::Readout)] = RowOf({Control::Readout}).caption;
    for (std::int16_t n = 1; n <= 6; ++n) {
        labels_[Slot(MemoryLabel(n))] = RowOf({Control::Memory, n}).caption;
    }
}

}  // namespace tabulo
