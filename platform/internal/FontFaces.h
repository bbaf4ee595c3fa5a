#pragma once

#include <QString>

// The faces the program's resources name ("MS Sans Serif" for the dialog,
// "Verdana" for the caption) are resolved to the font the package installs
// with it, DejaVu Sans. Left to the system's font configuration they would
// become whatever each machine prefers for them, and the window's text would
// change width from one machine to the next. Any other face is kept as named.
QString ResolveFaceName(const QString& face);
