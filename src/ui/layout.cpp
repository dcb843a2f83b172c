// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/layout.h"

#include <QStringList>
#include <cstring>
#include <stdexcept>

namespace tabulo::ui {
namespace {

constexpr Placement kPlacements[] = {
    // The display row; Picture1 overlaps the right end of Readout and lies above it.
    {"Readout", 0, 0, 1935, 375, 13.5, true},
    {"Picture1", 1920, 0, 495, 495},
    {"Image1", 2760, 0, 480, 480},
    // The keypad's keys, each at its own place (keypad.cpp), and the radix options below them.
    {"Key", 0, 0, 480, 480, 13.5, true},
    {"Dec", 0, 2880, 735, 495, 9.75, true},
    {"Hexa", 720, 2880, 714, 495, 9.75, true},
    // The memory column: the frame lies behind every control that overlaps it.
    {"Value3D", 3720, 120, 1810, 375, 13.49, true},
    {"Comment3D", 5640, 120, 1215, 375, 13.49, true},
    {"Frame3D1", 3600, 480, 3375, 3015},
    {"M", 2640, 600, 495, 375, 13.49, false},
    {"RM", 3120, 600, 495, 375, 13.49, false},
    {"Memory", 120, 120, 1815, 375, 13.5, true},  // within Frame3D1
    {"Text", 5640, 600, 1215, 405, 13.5, true},
};

}  // namespace

const Placement& Place(const char* control) {
    for (const Placement& place : kPlacements) {
        if (std::strcmp(place.control, control) == 0) return place;
    }
    throw std::logic_error(std::string("no placement for ") + control);
}

QFont FontOf(const Placement& place) { return SystemFont(place.points, place.bold); }

// The families are given in order of preference and resolved by fontconfig when text is first
// drawn; listing the installed families instead would load the whole font database at start-up.
QFont SystemFont(double points, bool bold) {
    QFont font;
    // Noto Sans CJK JP first: it has a real bold face, where the others have bold synthesised.
    font.setFamilies({"Noto Sans CJK JP", "IPAGothic", "VL Gothic"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ProportionalGothic(double points) {
    QFont font;
    font.setFamilies({"IPAPGothic", "Noto Sans CJK JP", "VL PGothic"});
    font.setPointSizeF(points);
    return font;
}

}  // namespace tabulo::ui
