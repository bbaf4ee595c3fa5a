#pragma once

#include "platform/CDC.h"

#include "platform/internal/PaintTarget.h"

// A drawing context on a painter that outlives it, such as a button's own
// painter while it paints.
class PainterDC final : public CDC {
public:
    PainterDC(QPainter& painter, const QFont& font) { AttachPainter(PaintTarget{&painter, nullptr, font}); }
};
