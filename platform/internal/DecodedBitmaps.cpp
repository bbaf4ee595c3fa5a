#include "platform/internal/DecodedBitmaps.h"

#include "platform/internal/DibLoader.h"

#include <map>
#include <optional>
#include <utility>

QImage DecodedBitmap(LPCTSTR name, ResourceType type)
{
    // String names never match: every resource is numbered.
    if (name == nullptr || !IS_INTRESOURCE(name)) {
        return QImage();
    }
    static std::map<std::pair<ResourceType, UINT>, QImage> decoded;
    const auto key = std::make_pair(type, RESOURCE_ID(name));
    if (const auto found = decoded.find(key); found != decoded.end()) {
        return found->second;
    }
    std::optional<QImage> image = LoadDib(FindResourceBytes(name, type));
    return decoded.emplace(key, image ? std::move(*image) : QImage()).first->second;
}
