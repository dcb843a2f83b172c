// SPDX-License-Identifier: GPL-3.0-or-later
// The system's texts (UTF-8 in the shell and below) as Qt strings.
#pragma once

#include <QString>
#include <string_view>

namespace tabulo::ui {

inline QString QtText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tabulo::ui
