// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory/memory_bank.h"

namespace tabulo {

void MemoryBank::SetCommentEditing(bool on) {
    comment_state_ = on ? CommentEditing::ON : CommentEditing::OFF;
    window_.SetKeyPreview(!on);
    for (int box = 1; box <= 6; ++box) {
        window_.SetCommentColour(box, on ? BoxColour::LightYellow : BoxColour::Window);
    }
}

// Only OFF turns editing on; from any other state, the initial None included, a click leads to
// OFF, so Load must have run for the first click to start editing.
void MemoryBank::Comment3D_Click() {
    SetCommentEditing(comment_state_ == CommentEditing::OFF);
    window_.Announce(comment_state_ == CommentEditing::ON ? text::CommentEditingOn
                                                          : text::CommentEditingOff);
}

void MemoryBank::ResetComments() {
    // Read before SetCommentEditing(false) overwrites the state, so the end of editing is
    // announced only when it was on.
    const bool was_editing = comment_state_ == CommentEditing::ON;
    for (int box = 1; box <= 6; ++box) window_.SetCommentText(box, "");
    SetCommentEditing(false);
    if (was_editing) window_.Announce(text::CommentEditingOff);
}

}  // namespace tabulo
