#pragma once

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
