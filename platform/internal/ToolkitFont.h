#pragma once

class CFont;
class QFont;

// The toolkit font behind a font object, for the drawing contexts.
class ToolkitFont {
public:
    // Null while the font is empty.
    static const QFont* Of(const CFont& font);
    // Makes font hold face as a context's initial font: it belongs to the
    // context, not to the program, so it is not counted as a drawing object.
    static void SetStock(CFont& font, const QFont& face);
};
