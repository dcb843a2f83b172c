// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees: Japanese names for every control, the number labels' texts,
// the keys and icons as buttons, the memory column as a group, which controls the window's size
// cuts off (accessible_controls.h), and what the calculator just did, shown on a notification
// wherever the focus is (announcements.h).
#pragma once

class QString;
class QWidget;

namespace tabulo::ui {

class Controls;

// A text as a screen reader is to say it, and nothing after it: a trailing space, which no
// synthesizer speaks, keeps Orca from ending a text that ends in a letter or digit with a full
// stop of its own, which a Japanese voice reads out after a number.
QString SpokenText(const QString& text);

// Before the application object exists: joins the accessibility bus at start-up even while no
// screen reader runs, because Qt 6.4 never looks again when one is started later.
void JoinAccessibilityBus();

// Installs the interfaces of the window's controls and the Japanese locale; once per program.
void InstallAccessibility();

// Names and describes every control of the main window, and sets up its announcements.
void NameControls(const Controls& c);

// Says what a handler did, after the key that made it; nothing is said while the window is hidden.
void Speak(QWidget* window, const QString& text);

// The display shows a new number; it is said after what the handlers said.
void SpeakNumber(QWidget* window, const QString& text);
// The display's text changed from OLD: assistive technology hears of it at the pace of the
// announcements (announcements.h).
void ReadoutChanged(QWidget* readout, const QString& old_text);
// Says a text at once, before what the events still to come make a screen reader say (a menu's
// name before its first item), with whatever else is waiting to be said.
void SpeakNow(QWidget* window, const QString& text);

}  // namespace tabulo::ui
