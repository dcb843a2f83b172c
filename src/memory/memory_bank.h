// SPDX-License-Identifier: GPL-3.0-or-later
// The memory bank: six registers with store, recall, drag-and-drop and clear-all, the comment
// boxes beside them, and the clipboard icons.
//
// None of it calculates: texts are copied between labels verbatim, and in hexadecimal mode each
// register's value (MemoryValue, kept in the engine's state) follows its text. The engine's
// state changes only through the engine's own operations.
#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"
#include "memory/memory_port.h"

namespace tabulo {

class MemoryBank {
public:
    MemoryBank(Engine& engine, MemoryPort& window) : engine_(engine), window_(window) {}

    // Store the display into register n (1..6): M1..M6.
    void M_Click(int n);
    // Recall register n into the display: Command3D1, Command3D2, Command3D3, and for the
    // registers 4 to 6 Command3D10, Command3D11, Command3D12.
    void Command3D_Click(int n);
    // A number label dropped onto register n, or onto the display.
    void Memory_DragDrop(int n, Label source);
    void Readout_DragDrop(Label source);
    // "Value(AC)": clears all six registers and the comments.
    void Value3D_Click();

    // Start-up: comment editing off. Key preview on and the boxes' window colour are the
    // window's design, so only the state is set.
    void Load() { comment_state_ = CommentEditing::OFF; }
    // "Comment": comment editing on or off.
    void Comment3D_Click();
    // OFF, or ON ("0N") while the comments are being edited; changed only by the operations here.
    CommentEditing CommentState() const { return comment_state_; }

    // The copy icon and the paste icon; a double click explains each.
    void Picture1_Click();
    void Picture1_DblClick();
    void Image1_Click();
    void Image1_DblClick();

    // A text from elsewhere (the clipboard, the tape) into the display or register n, checked
    // as a paste is: a refusal shows the paste's message and changes nothing.
    void PasteText(std::string text);
    // A drop of such a text goes on as a drop of a number label does.
    void DropText(int n, std::string text);
    void DropTextOnReadout(std::string text);
    // A number label's number onto the clipboard.
    void CopyLabel(Label label);

    // What a number label gives other programs as text: the copy icon places it on the
    // clipboard for the display, and a drag of any number label offers it. It is the label's
    // number without its trailing point.
    std::string CopiedText(Label label) const;

private:
    // The text as the display would show it, when the paste's checks take it; otherwise the
    // message is shown and there is none.
    std::optional<std::string> CheckedPaste(std::string text);
    // What a store and a drop do with a number: register n shows it, or the display does as a
    // dropped number (nothing when it shows it already).
    void ShowInRegister(int n, const std::string& text);
    void DropOnReadout(const std::string& text);
    void ResetComments();
    // Comment editing and key preview go together: the boxes or the calculator get the keys.
    void SetCommentEditing(bool on);

    Engine& engine_;
    MemoryPort& window_;
    CommentEditing comment_state_ = CommentEditing::None;
};

}  // namespace tabulo
