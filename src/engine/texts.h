// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own texts, each written once: window titles, messages, menu captions, and the
// state tags that the handlers compare exactly.
#pragma once

#include <cstdint>
#include <string_view>

namespace tabulo::text {

inline constexpr std::string_view DecTitle = "Tabulo[D]";
inline constexpr std::string_view HexTitle = "Tabulo[H]";

inline constexpr std::string_view DivideByZero = "ゼロで割れません。";
inline constexpr std::string_view Overflow = "オーバーフロー";
inline constexpr std::string_view TooManyDigits = "桁数オーバーです。";
inline constexpr std::string_view Malformed = "数字異常です。";
inline constexpr std::string_view CopyTip = "クリックでクリップボードへのコピーです。";
inline constexpr std::string_view PasteTip = "クリックでクリップボードからの貼り付けです。";

// What assistive technology says after a store, a recall, a radix switch, comment editing, a
// window size, the menu-bar toggle and the clipboard. Indexed by register 1..6 at [n - 1].
inline constexpr std::string_view StoredIn[6] = {"メモリ1に記憶しました", "メモリ2に記憶しました",
                                                 "メモリ3に記憶しました", "メモリ4に記憶しました",
                                                 "メモリ5に記憶しました", "メモリ6に記憶しました"};
inline constexpr std::string_view RecalledFrom[6] = {
    "メモリ1を呼び出しました", "メモリ2を呼び出しました", "メモリ3を呼び出しました",
    "メモリ4を呼び出しました", "メモリ5を呼び出しました", "メモリ6を呼び出しました"};
inline constexpr std::string_view DecMode = "10進モード";
inline constexpr std::string_view HexMode = "16進モード";
inline constexpr std::string_view CommentEditingOn = "コメント編集オン";
inline constexpr std::string_view CommentEditingOff = "コメント編集オフ";
// In the order of SizeItem: super-mini, mini, standard, without comments, maximum.
inline constexpr std::string_view SizeNames[5] = {"スーパーミニサイズ", "ミニサイズ", "標準サイズ",
                                                  "コメント削除サイズ", "最大サイズ"};
inline constexpr std::string_view MenuBarShown = "メニューバー表示";
// After a copy (followed by what was copied), a paste and clearing all memories.
inline constexpr std::string_view Copied = "コピーしました";
inline constexpr std::string_view Pasted = "貼り付けました";
inline constexpr std::string_view MemoriesCleared = "メモリとコメントをすべてクリアしました";
inline constexpr std::string_view MenuBarHidden = "メニューバー非表示";

// The tape window: its title, its buttons and what it says; the marks it writes for the steps
// that are no calculation, and the short forms of the messages.
namespace tape {
inline constexpr std::string_view Title = "Tabulo ﾃｰﾌﾟ";
inline constexpr std::string_view CopyAll = "すべてコピー(&A)";
inline constexpr std::string_view ClearTape = "テープをクリア(&L)";
inline constexpr std::string_view Dropped = "古い %1 行は消えました（最新の %2 行を保存）";
inline constexpr std::string_view Opened = "テープを開きました";
inline constexpr std::string_view Cleared = "テープをクリアしました";
inline constexpr std::string_view ListName = "テープ";
// The operator keys' symbols as a printing calculator writes them, by the keys' captions.
inline constexpr std::string_view Times = "×";      // "X"
inline constexpr std::string_view DividedBy = "÷";  // "/"
inline constexpr std::string_view Result = "*";
// What assistive technology says for the symbols and the clear keys' marks.
inline constexpr std::string_view SpokenPlus = "足す";
inline constexpr std::string_view SpokenMinus = "引く";
inline constexpr std::string_view SpokenTimes = "掛ける";
inline constexpr std::string_view SpokenDividedBy = "割る";
inline constexpr std::string_view SpokenEquals = "イコール";
inline constexpr std::string_view SpokenPercent = "パーセント";
inline constexpr std::string_view SpokenResult = "結果";
inline constexpr std::string_view SpokenAllClear = "すべてクリア";
inline constexpr std::string_view SpokenClearEntry = "入力クリア";
inline constexpr std::string_view AllClear = "AC";
inline constexpr std::string_view ClearEntry = "C";
inline constexpr std::string_view ToDec = "10進";
inline constexpr std::string_view ToHex = "16進";
inline constexpr std::string_view Stored = "記憶";    // after the register's name: "M1記憶"
inline constexpr std::string_view Recalled = "呼出";  // "M1呼出"
inline constexpr std::string_view DroppedOn = "ﾄﾞﾛｯﾌﾟ";  // "M1ﾄﾞﾛｯﾌﾟ", or alone onto the display
inline constexpr std::string_view PastedIn = "貼付";
inline constexpr std::string_view MemoriesCleared = "メモリクリア";
inline constexpr std::string_view OverflowMark = "オーバーフロー";
inline constexpr std::string_view DivideByZeroMark = "ゼロ除算";
inline constexpr std::string_view TooManyDigitsMark = "桁数オーバー";
inline constexpr std::string_view MalformedMark = "数字異常";
}  // namespace tape

// The display's tooltip after its description: its menu's keys, then the tape's.
inline constexpr std::string_view ReadoutMenuHint = ": コピー・貼り付け・テープのメニュー";
inline constexpr std::string_view ReadoutMenuLead = "右クリック、";
inline constexpr std::string_view ReadoutTapeHint = ": テープ（計算の記録）を開く・閉じる";

// After the hint of a key with Insert: where Orca's default layout takes Insert for its own.
// Its two parts stand around the keys of the display's menu.
inline constexpr std::string_view OrcaInsertHint =
    "\nOrca のデスクトップ配列では Orca+BackSpace の後に押すか、表示のメニュー（";
inline constexpr std::string_view OrcaInsertHintEnd = "）を使います";

// Said after a comment box's name when a click moves the focus into it: what it holds when it
// holds nothing, and that it is read-only while the calculator has the keys.
inline constexpr std::string_view EmptyBox = "空";
inline constexpr std::string_view ReadOnlyBox = "読み取り専用";

// Said after a menu's name as it opens.
inline constexpr std::string_view MenuOpened = " メニュー";

// The context menus of the number labels.
inline constexpr std::string_view MenuCopy = "コピー(&C)";
inline constexpr std::string_view MenuPaste = "貼り付け(&P)";
inline constexpr std::string_view MenuShowTape = "テープを表示(&T)";

// An empty display, and the point that ends every whole number.
inline constexpr std::string_view Zero = "0.";
inline constexpr char Point = '.';

}  // namespace tabulo::text

namespace tabulo::tag {

// EntryState
inline constexpr std::string_view NUMS = "NUMS";
inline constexpr std::string_view OPS = "OPS";
inline constexpr std::string_view Ops = "Ops";  // after percent; not the same tag as OPS
inline constexpr std::string_view NEG = "NEG";
inline constexpr std::string_view CE = "CE";
inline constexpr std::string_view NONE = "NONE";

// PendingOp beyond the operator keys' own captions
inline constexpr std::string_view Equals = "=";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view NoOp = " ";

// DecAccumulator marker: the running result is stale
inline constexpr std::string_view Change = "Change";

}  // namespace tabulo::tag

namespace tabulo {

// The two states whose tags are never shown, as enumerations named by their tags: the radix
// mode, Mode, and the comment-editing state, CommentState. None is the state before start-up.
enum class RadixMode : std::int8_t { None, DEC, HEX };
enum class CommentEditing : std::int8_t { None, OFF, ON };

// Their tags: "DEC", "HEX", "OFF", and "0N", a zero and a capital N; "" for None.
constexpr std::string_view TagOf(RadixMode mode) {
    return mode == RadixMode::DEC ? "DEC" : mode == RadixMode::HEX ? "HEX" : "";
}
constexpr std::string_view TagOf(CommentEditing state) {
    return state == CommentEditing::OFF ? "OFF" : state == CommentEditing::ON ? "0N" : "";
}

}  // namespace tabulo
