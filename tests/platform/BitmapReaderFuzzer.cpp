// Feeds arbitrary bytes to the bitmap reader the program decodes its
// resources with (the toolkit's BMP reader): it must refuse or decode them,
// never crash or read outside them.
#include "platform/internal/DecodedBitmaps.h"

#include <cstddef>
#include <cstdint>

// The reader is fed the bytes themselves: the program's resources are not needed.
std::span<const ResourceEntry> ProgramResources()
{
    return {};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QImage image = DecodeBitmapFile(std::span<const unsigned char>(data, size));
    if (!image.isNull() && (image.width() <= 0 || image.height() <= 0))
        __builtin_trap();
    return 0;
}
