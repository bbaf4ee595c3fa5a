#include "platform/internal/FontFaces.h"

namespace {

struct FaceResolution {
    QStringView named;
    QStringView installed;
};

// Lookup is case-insensitive and the first match wins; both named faces end up as one installed
// face.
constexpr FaceResolution kResolutions[] = {
    {kDialogBitmapFace, u"DejaVu Sans"},
    {u"Verdana", u"DejaVu Sans"},
};

} // namespace

bool SameFaceName(QStringView face, QStringView other)
{
    return face.compare(other, Qt::CaseInsensitive) == 0;
}

QString ResolveFaceName(const QString& face)
{
    for (const FaceResolution& resolution : kResolutions) {
        if (SameFaceName(face, resolution.named)) {
            return resolution.installed.toString();
        }
    }
    return face;
}
