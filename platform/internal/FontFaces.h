#pragma once

#include <QString>
#include <QStringView>

// The faces the program's resources name ("MS Sans Serif" for the dialog,
// "Verdana" for the caption) are resolved to the font the package installs
// with it, DejaVu Sans. Left to the system's font configuration they would
// become whatever each machine prefers for them, and the window's text would
// change width from one machine to the next. Any other face is kept as named.
QString ResolveFaceName(const QString& face);

// The dialog's face, a bitmap face drawn only at some sizes (DialogBuilder).
inline constexpr QStringView kDialogBitmapFace = u"MS Sans Serif";

// Whether two names name the same face: the resources' names compare without
// regard to case.
bool SameFaceName(QStringView face, QStringView other);
