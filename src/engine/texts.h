// SPDX-License-Identifier: GPL-3.0-or-later
// The system's own texts, each written once: window titles, messages, menu captions, and the
// state tags that the handlers compare exactly.
#pragma once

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

// Mode
inline constexpr std::string_view DEC = "DEC";
inline constexpr std::string_view HEX = "HEX";

// CommentState: the second is a zero and a capital N
inline constexpr std::string_view OFF = "OFF";
inline constexpr std::string_view ON = "0N";

}  // namespace tabulo::tag
