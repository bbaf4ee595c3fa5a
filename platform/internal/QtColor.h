#pragma once

#include "platform/WinTypes.h"

#include <QColor>

// A colour reference keeps red in its lowest byte, blue in its third.
inline QColor ToQColor(COLORREF colour)
{
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
