// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tape.h"

#include <array>
#include <cassert>
#include <string>

#include "engine/texts.h"

namespace tabulo {
namespace {

// The words assistive technology says for the symbols and the short marks.
struct Spoken {
    std::string_view shown;
    std::string_view said;
};
constexpr std::array kSpoken{
    Spoken{"+", text::tape::SpokenPlus},
    Spoken{"-", text::tape::SpokenMinus},
    Spoken{text::tape::Times, text::tape::SpokenTimes},
    Spoken{text::tape::DividedBy, text::tape::SpokenDividedBy},
    Spoken{tag::Equals, text::tape::SpokenEquals},
    Spoken{tag::Percent, text::tape::SpokenPercent},
    Spoken{text::tape::AllClear, text::tape::SpokenAllClear},
    Spoken{text::tape::ClearEntry, text::tape::SpokenClearEntry},
};

// Matches the whole tag, so a register mark such as "M3記憶" finds no row and is said as written.
// The view returned may point into the argument, whose text must outlive it.
std::string_view Said(std::string_view tag) {
    for (const Spoken& s : kSpoken) {
        if (s.shown == tag) return s.said;
    }
    return tag;
}

}  // namespace

// For an entry or a mark the view points into the line itself, so it must not be kept after the
// line is dropped from the tape.
std::string_view ShownTag(const TapeLine& line) {
    return line.kind == TapeKind::Result ? text::tape::Result : std::string_view(line.tag);
}

// The comparison is exact: a caption other than a capital "X" or "/" passes through unchanged.
std::string OperatorSymbol(std::string_view caption) {
    if (caption == "X") return std::string(text::tape::Times);
    if (caption == "/") return std::string(text::tape::DividedBy);
    return std::string(caption);
}

// The list is kept by hand: 7 symbols, 11 plain marks and 3 marks for each of 6 registers, 36 in
// all. A mark added to the steps must be added here too, or a column measured from this list may
// be too narrow for it.
std::vector<std::string> EveryTag() {
    std::vector<std::string> tags{"+",
                                  "-",
                                  std::string(text::tape::Times),
                                  std::string(text::tape::DividedBy),
                                  std::string(tag::Equals),
                                  std::string(tag::Percent),
                                  std::string(text::tape::Result)};
    for (std::string_view mark :
         {text::tape::AllClear, text::tape::ClearEntry, text::tape::ToDec, text::tape::ToHex,
          text::tape::DroppedOn, text::tape::PastedIn, text::tape::MemoriesCleared,
          text::tape::OverflowMark, text::tape::DivideByZeroMark, text::tape::TooManyDigitsMark,
          text::tape::MalformedMark}) {
        tags.emplace_back(mark);
    }
    // The drop word stands in both lists, since a drop on the display writes it bare and a drop on
    // a memory puts the register before it.
    for (int n = 1; n <= 6; ++n) {
        for (std::string_view word :
             {text::tape::Stored, text::tape::Recalled, text::tape::DroppedOn}) {
            tags.push_back(RegisterMark(n, word));
        }
    }
    return tags;
}

std::string RegisterMark(int n, std::string_view word) {
    // Appended piece by piece: g++ 12 warns falsely of an overlap in "M" + std::string.
    std::string mark(1, 'M');
    mark += std::to_string(n);
    mark += word;
    return mark;
}

std::string LineText(const TapeLine& line) {
    std::string text = CopiedNumber(line.number);
    const std::string_view tag = ShownTag(line);
    // The space only separates: a mark without a number, such as "AC", gets none in front.
    if (!text.empty() && !tag.empty()) text += ' ';
    return text += tag;
}

std::string SpokenLine(const TapeLine& line) {
    const std::string number = CopiedNumber(line.number);
    if (line.kind == TapeKind::Result) return std::string(text::tape::SpokenResult) + " " + number;
    std::string said(Said(line.tag));
    if (number.empty()) return said;
    // An entry is said as it was keyed, the number first; a mark says what happened first.
    return line.kind == TapeKind::Entry ? number + " " + said : said + " " + number;
}

// The check exists only in builds with assertions; the observer is not owned and is not told that
// the tape ends.
Tape::~Tape() { assert(observer_ == nullptr && "a view still watches the tape"); }

void Tape::Write(TapeLine line) {
    // On a full tape the drop is a complete change of its own, announced before and after, so an
    // observer sees 10000, 9999 and then 10000 lines and never two changes at once.
    if (lines_.size() == kCapacity) {
        Changing(Change::DropOldest);
        lines_.pop_front();
        // Counted before the observer is told, so that it reads the new count in TapeChanged.
        ++dropped_;
        Changed(Change::DropOldest);
    }
    Changing(Change::Append);
    lines_.push_back(std::move(line));
    Changed(Change::Append);
}

// An empty tape still announces the change.
void Tape::Clear() {
    Changing(Change::Clear);
    lines_.clear();
    dropped_ = 0;
    Changed(Change::Clear);
}

}  // namespace tabulo
