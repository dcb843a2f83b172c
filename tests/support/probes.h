// SPDX-License-Identifier: GPL-3.0-or-later
// Start states from which the events of the controls can be told apart by what they leave
// behind, and that outcome as one comparable value, read from the fake window or the real one.
//
// For every two events (and for an event against none at all) some probe leaves different
// outcomes, so a control that runs another control's handler, or none, shows in a comparison.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "shell/controls.h"
#include "support/fake_window.h"
#include "support/session.h"

namespace tabulo {

struct Probe {
    const char* name;
    const char* keys;       // typed from a fresh start, as for Session::type
    const char* clipboard;  // on the clipboard before the event
    Label drop_source;      // the label dragged in a drop
};

std::span<const Probe> Probes();

// A fresh session in the probe's state, with nothing recorded yet.
void Prepare(Session& s, const Probe& probe);

// What the calculator and its window hold after an event. The keyboard focus is left out: the
// handlers all move it alike.
struct Outcome {
    std::array<std::string, 7> labels;  // Readout, Memory1..Memory6
    std::string caption;
    EngineState engine;
    CommentEditing comment_state = CommentEditing::None;
    std::array<std::string, 6> comment_texts;
    std::array<BoxColour, 6> comment_colours{};
    bool key_preview = false;
    std::int16_t outer_width = 0;
    std::int16_t outer_height = 0;
    std::array<bool, 2> menu_visible{};
    std::array<bool, 5> checked{};
    DragMode readout_drag = DragMode::Automatic;
    std::string clipboard;
    std::vector<Message> messages;
    bool about_shown = false;
    bool help_shown = false;
    bool ended = false;

    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(Session& s);

// The fields in which two outcomes differ, one "name: a | b" line each.
std::string Difference(const Outcome& a, const Outcome& b);

// One event of one control, as the wiring runs it.
struct EventCase {
    ControlId control;
    Event event;
    std::string Name() const;  // "Number(12) click", "Memory3 drop"
};

// Every event of every control that the wiring connects.
std::vector<EventCase> AllEvents();

// The outcome of an event run through the wiring from the probe's state.
Outcome ExpectedOutcome(const Probe& probe, const EventCase& event);

}  // namespace tabulo
