#pragma once

#include "platform/CDC.h"

#include <QFont>
#include <QPainter>

#include <memory>

// What a painter-backed context draws through: a painter it borrows, or one
// it owns, and the context's initial font.
struct PaintTarget {
    QPainter* painter = nullptr;
    std::unique_ptr<QPainter> ownedPainter;
    QFont font;
};

// A drawing context on a painter that outlives it, such as a button's own
// painter while it paints.
class PainterDC final : public CDC {
public:
    PainterDC(QPainter& painter, const QFont& font) { AttachPainter(PaintTarget{&painter, nullptr, font}); }
};
