// SPDX-License-Identifier: GPL-3.0-or-later
// The tape: a line for every step the calculator performs, as a printing calculator writes it,
// kept in memory for this run only. It holds the newest kCapacity lines and counts the ones it
// dropped; writing a line takes constant time, and a full tape stays the same size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "convert/number_text.h"  // CopiedNumber: a line's number as the copy icon gives it

namespace tabulo {

// What a step writes on the tape (shell/tape_steps.cpp has the lines of each). A step of a
// control's event is named in the control's row (shell/control_table.cpp), next to its handler.
enum class TapeStep : std::int8_t {
    None,           // writes nothing: digits, the point, backspace, sizes, menus, comments
    Operator,       // the number the key took with its symbol; the result shown, or the message
    Percent,        // the same, with "%", in decimal mode
    Cancel,         // AC
    CancelEntry,    // C, when a number was being typed
    Radix,          // the display as it was converted, when the radix changed
    Store,          // the number stored, with the register
    Recall,         // the number recalled, with the register
    DropOnMemory,   // the number a drop brought into a register
    DropOnReadout,  // the number a drop brought into the display
    Paste,          // the number a paste brought, or the refusal's message
    ClearMemories,  // Value(AC)
};

enum class TapeKind : std::int8_t {
    Entry,   // a number as an operator key took it, with that key's symbol
    Result,  // the result that an operator key or percent showed
    Mark,    // a step that is no calculation: a clear key, a radix switch, a memory, a paste, a
             // drop, a message
};

struct TapeLine {
    TapeKind kind = TapeKind::Mark;
    // As the display showed it ("12.", "FF."); empty for a mark without a number.
    std::string number;
    // An entry's operator symbol (+ - × ÷ = %), a mark's short word; empty for a result.
    std::string tag;
    bool operator==(const TapeLine&) const = default;
};

// What stands after a line's number: its symbol or mark, "*" for a result.
std::string_view ShownTag(const TapeLine& line);
// The symbol of an operator key by its caption: "×" for "X", "÷" for "/", the others as they are.
std::string OperatorSymbol(std::string_view caption);
// A register's mark: "M3記憶".
std::string RegisterMark(int n, std::string_view word);
// Every symbol and mark the tape writes, for a column as wide as the widest.
std::vector<std::string> EveryTag();
// A line as plain text: the number as the copy icon gives it, then its symbol or word, "*" for a
// result ("12 +", "15 *", "AC", "FF 16進").
std::string LineText(const TapeLine& line);
// What assistive technology says for a line: the number as a number, the symbol or mark as a
// short Japanese word ("12 足す", "結果 15", "すべてクリア").
std::string SpokenLine(const TapeLine& line);

class Tape {
public:
    static constexpr std::size_t kCapacity = 10'000;

    // Told before and after every change, so that a view can follow the lines one by one.
    enum class Change : std::int8_t { Append, DropOldest, Clear };
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void TapeChanging(Change change) = 0;
        virtual void TapeChanged(Change change) = 0;
    };

    Tape() = default;
    Tape(const Tape&) = delete;
    Tape& operator=(const Tape&) = delete;
    // A view that watches the tape lets go of it first.
    ~Tape();

    void Write(TapeLine line);
    // Forgets every line, and that any were dropped.
    void Clear();

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    // Line i, the oldest kept being 0.
    const TapeLine& operator[](std::size_t i) const { return lines_[i]; }
    const TapeLine& back() const { return lines_.back(); }
    // How many old lines made room for newer ones since the tape was last cleared.
    std::size_t dropped() const { return dropped_; }

    // One observer at a time; nullptr for none.
    void SetObserver(Observer* observer) { observer_ = observer; }

private:
    void Changing(Change change) {
        if (observer_ != nullptr) observer_->TapeChanging(change);
    }
    void Changed(Change change) {
        if (observer_ != nullptr) observer_->TapeChanged(change);
    }

    std::deque<TapeLine> lines_;
    std::size_t dropped_ = 0;
    Observer* observer_ = nullptr;
};

}  // namespace tabulo
