// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/fake_window.h"

#include <cassert>

namespace tabulo {

// Keeps the window's state in plain fields and logs the calls made on it. Enum values serve
// directly as array indexes, so the arrays and the names here must follow the enums' order. State
// is stored whether or not recording is on; the journal, messages, set captions and announcements
// grow only while it is on. The journal holds its entries in call order, with labels under the
// names given by LabelName.
const char* LabelName(Label label) {
    static constexpr const char* kNames[] = {"Readout", "Memory1", "Memory2", "Memory3",
                                             "Memory4", "Memory5", "Memory6"};
    return kNames[static_cast<int>(label)];
}

FakeWindow::FakeWindow() {
    labels.fill("0.");
    static constexpr const char* kDigits = "0123456789ABCDEF";
    // Assigning one character makes each caption a one-letter string, "0" to "F".
    for (std::size_t i = 0; i < number_captions.size(); ++i) number_captions[i] = kDigits[i];
    operator_captions = {"/", "+", "X", "-", "="};
    comment_colours.fill(BoxColour::Window);
}

// Read only where an engine or a memory bank runs on the fake alone: a calculator reads back the
// texts it holds itself.
std::string FakeWindow::LabelText(Label label) const { return labels[static_cast<int>(label)]; }

void FakeWindow::SetLabelText(Label label, std::string_view text) {
    labels[static_cast<int>(label)] = text;
    if (recording) journal.push_back(std::string(LabelName(label)) + "=" + std::string(text));
}

std::string FakeWindow::KeyCaption(KeyArray keys, std::int16_t index) const {
    if (keys == KeyArray::Number) {
        assert(index >= 0 && index < 16);
        return number_captions[static_cast<std::size_t>(index)];
    }
    assert(index >= 0 && index < 5);
    return operator_captions[static_cast<std::size_t>(index)];
}

void FakeWindow::FocusEquals() {
    // Counted even with recording off, unlike the journal entry.
    ++focus_moves;
    if (recording) journal.push_back("focus");
}

void FakeWindow::ShowMessage(std::string_view text, Icon icon) {
    if (!recording) return;
    // The title is the caption at this moment, so a caption meant for a message has to be set
    // before it.
    messages.push_back({caption, std::string(text), icon});
    journal.push_back("message:" + std::string(text));
}

void FakeWindow::SetCaption(std::string_view text) {
    caption = text;
    if (!recording) return;
    captions_set.emplace_back(text);
    journal.push_back("caption:" + std::string(text));
}

void FakeWindow::SetMenuVisible(TopMenu menu, bool visible) {
    menu_visible[static_cast<int>(menu)] = visible;
}

void FakeWindow::SetChecked(SizeItem item, bool on) { checked[static_cast<int>(item)] = on; }

void FakeWindow::SetCommentText(int box, std::string_view text) {
    assert(box >= 1 && box <= 6);
    // Boxes count from 1 and the array from 0: box 6 is element 5.
    comment_texts[static_cast<std::size_t>(box - 1)] = text;
}

void FakeWindow::SetCommentColour(int box, BoxColour colour) {
    assert(box >= 1 && box <= 6);
    comment_colours[static_cast<std::size_t>(box - 1)] = colour;
}

void FakeWindow::SelectOption(OptionButton option) {
    // The option is stored and logged before the handler runs, so whatever the handler writes to
    // the journal follows the selection.
    selected_option = option;
    if (recording) journal.push_back(option == OptionButton::Dec ? "select:Dec" : "select:Hexa");
    // Calling an empty std::function throws, so a fake without a handler just keeps the selection.
    if (on_option_selected) on_option_selected(option);
}

void FakeWindow::ShowHelp(std::int16_t command, std::string_view help_file) {
    // Kept as one string, such as "3:/opt/tabulo/TBL.HLP".
    help_requests.push_back(std::to_string(command) + ":" + std::string(help_file));
}

void FakeWindow::ShowAbout() { ++about_shown; }

void FakeWindow::EndProgram() { ended = true; }

void FakeWindow::Announce(std::string_view text) {
    if (recording) announcements.emplace_back(text);
}

void FakeWindow::AnnounceNumber(std::string_view readout) {
    if (recording) announcements.emplace_back(readout);
}

// Labels, sizes and clipboard stay, so a test can set up with keys, clear, and then count only
// what follows.
void FakeWindow::ClearRecord() {
    focus_moves = 0;
    messages.clear();
    captions_set.clear();
    journal.clear();
    help_requests.clear();
    announcements.clear();
    about_shown = 0;
    ended = false;
}

}  // namespace tabulo
