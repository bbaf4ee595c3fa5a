/*
 * Checks a headerless 24-bit bitmap and copies it into an opaque RGB32 image. ReadLayout reads the
 * little-endian info header, refuses any shape other than the one supported, and works out where
 * the pixels start and how wide each stored row is. It also refuses data whose declared rows would
 * run past the end of the bytes. LoadDib then walks the image's rows top-down, takes each from the
 * matching stored bottom-up row, and DecodeRow packs each blue-green-red triple into one pixel.
 */
#include "platform/internal/DibLoader.h"

#include <cstdint>

namespace {

constexpr std::size_t infoHeaderSize = 40;
constexpr std::uint32_t uncompressed = 0;
// Far beyond any skin bitmap, and small enough that no size arithmetic below
// can overflow 64 bits.
constexpr std::int64_t maximumSide = 16384;
constexpr std::uint32_t maximumColourTable = 256;

std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t offset)
{
    // Little-endian: byte 0 is the lowest.
    return static_cast<std::uint32_t>(bytes[offset]) | (static_cast<std::uint32_t>(bytes[offset + 1]) << 8)
        | (static_cast<std::uint32_t>(bytes[offset + 2]) << 16) | (static_cast<std::uint32_t>(bytes[offset + 3]) << 24);
}

std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

std::int32_t ReadI32(std::span<const unsigned char> bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(ReadU32(bytes, offset));
}

struct DibLayout {
    int width = 0;
    int height = 0;
    std::size_t pixelOffset = 0;
    std::size_t stride = 0;
};

std::optional<DibLayout> ReadLayout(std::span<const unsigned char> bytes)
{
    // Passing this check also puts every fixed-offset read below (all under 40) inside the bytes.
    if (bytes.size() < infoHeaderSize || ReadU32(bytes, 0) != infoHeaderSize) {
        return std::nullopt;
    }
    const std::int64_t width = ReadI32(bytes, 4);
    const std::int64_t height = ReadI32(bytes, 8);
    // Top-down bitmaps (negative height) are not among our resources.
    if (width <= 0 || height <= 0 || width > maximumSide || height > maximumSide) {
        return std::nullopt;
    }
    // The planes field must be 1, the bit count 24, and the compression field zero.
    if (ReadU16(bytes, 12) != 1 || ReadU16(bytes, 14) != 24 || ReadU32(bytes, 16) != uncompressed) {
        return std::nullopt;
    }
    // Each colour-table entry takes 4 bytes and sits between the header and the pixels, so 256
    // entries put the pixels at 40 + 1024 = 1064.
    const std::uint32_t coloursUsed = ReadU32(bytes, 32);
    if (coloursUsed > maximumColourTable) {
        return std::nullopt;
    }
    DibLayout layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    layout.pixelOffset = infoHeaderSize + 4 * std::size_t{coloursUsed};
    // Rounds each row up to a multiple of 4 bytes: a width of 5 gives 15 bytes, and (15 + 3) & ~3
    // = 16.
    layout.stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    const std::size_t pixelBytes = layout.stride * static_cast<std::size_t>(height);
    // The first test comes before the subtraction, so the subtraction cannot wrap when the table
    // alone overruns the bytes.
    if (bytes.size() < layout.pixelOffset || bytes.size() - layout.pixelOffset < pixelBytes) {
        return std::nullopt;
    }
    return layout;
}

// A stored pixel is blue, green, red: the low three bytes of an opaque
// pixel as the image keeps it.
void DecodeRow(const unsigned char* source, QRgb* target, std::size_t width)
{
    for (std::size_t x = 0; x < width; ++x, source += 3) {
        target[x] = 0xFF000000u | std::uint32_t{source[0]} | (std::uint32_t{source[1]} << 8)
            | (std::uint32_t{source[2]} << 16);
    }
}

} // namespace

std::optional<QImage> LoadDib(std::span<const unsigned char> bytes)
{
    const std::optional<DibLayout> layout = ReadLayout(bytes);
    if (!layout) {
        return std::nullopt;
    }
    QImage image(layout->width, layout->height, QImage::Format_RGB32);
    // A null image means the toolkit could not allocate it; that is refused like bad data.
    if (image.isNull()) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(layout->width);
    const auto height = static_cast<std::size_t>(layout->height);
    const auto imageStride = static_cast<std::size_t>(image.bytesPerLine());
    unsigned char* pixels = image.bits();
    // Rows are stored bottom-up; each is decoded straight into its place.
    for (std::size_t y = 0; y < height; ++y) {
        // Image row 0 comes from the last stored row, and the last image row from the first.
        const unsigned char* row = bytes.data() + layout->pixelOffset + layout->stride * (height - 1 - y);
        DecodeRow(row, reinterpret_cast<QRgb*>(pixels + imageStride * y), width);
    }
    return image;
}
