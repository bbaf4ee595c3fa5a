/*
 * Decodes bitmap resources by numeric id and type and caches each result, a null image included,
 * so a missing or bad resource is looked up only once.
 */
#include "platform/internal/DecodedBitmaps.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <limits>
#include <map>
#include <utility>

QImage DecodedBitmap(LPCTSTR name, ResourceType type)
{
    // String names never match: every resource is numbered.
    if (name == nullptr || !IS_INTRESOURCE(name)) {
        return QImage();
    }
    // The key includes the type, because the same number may name resources of different types.
    static std::map<std::pair<ResourceType, UINT>, QImage> decoded;
    const auto key = std::make_pair(type, RESOURCE_ID(name));
    if (const auto found = decoded.find(key); found != decoded.end()) {
        return found->second;
    }
    return decoded.emplace(key, DecodeBitmapFile(FindResourceBytes(name, type))).first->second;
}

QImage DecodeBitmapFile(std::span<const unsigned char> bytes)
{
    // Empty input, or input larger than int's range, gives a null image before any reading.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
        return QImage();
    }
    // fromRawData wraps the bytes without copying them, so they must stay alive until read
    // returns.
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    // The format is known: no image format plugin is loaded to guess it.
    QImageReader reader(&buffer, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
