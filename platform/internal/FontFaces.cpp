#include "platform/internal/FontFaces.h"

#include <QStringView>

namespace {

struct FaceResolution {
    QStringView named;
    QStringView installed;
};

// Face names compare without regard to case, as the resources' names do.
constexpr FaceResolution kResolutions[] = {
    {u"MS Sans Serif", u"DejaVu Sans"},
    {u"Verdana", u"DejaVu Sans"},
};

} // namespace

QString ResolveFaceName(const QString& face)
{
    for (const FaceResolution& resolution : kResolutions) {
        if (face.compare(resolution.named, Qt::CaseInsensitive) == 0) {
            return resolution.installed.toString();
        }
    }
    return face;
}
