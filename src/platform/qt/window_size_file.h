#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "platform/qt/drawing_fit.h"

namespace vorta {

// The window's size at the last exit, kept for the next start in
// vorta/window.conf under the user's configuration folder
// ($XDG_CONFIG_HOME, else ~/.config). One line: size=WIDTHxHEIGHT.

// Empty when neither variable says where the folder is.
QString WindowSizeFilePath();

// None for a missing file; a file that cannot be read or does not hold a
// sensible size is ignored with a line on standard error. A size outside
// the bounds is brought inside them, and that is said too.
std::optional<QSize> LoadWindowSize(const QString& path, const SizeBounds& bounds = {});

// Replaces the file as a whole or not at all (the folder is made if
// needed); a failure is told on standard error.
bool SaveWindowSize(const QString& path, QSize size);

}  // namespace vorta
