/*
 * Builds 24-bit bitmap files in memory. The buffer is sized from the padded row stride and
 * zero-filled, the header fields are written little-endian through PutU32 and PutU16, and the rows
 * are filled bottom-up from a per-pixel colour function. MakeSolidBitmapFile passes a function
 * that returns one colour everywhere.
 */
#include "tests/platform/support/TestBitmapFile.h"

namespace {

// This is the 14-byte file header followed by the 40-byte info header, so the pixels start at byte
// 54.
constexpr std::size_t headersSize = 14 + 40;

} // namespace

void PutU32(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value)
{
    // Byte i holds bits 8i to 8i+7, least significant first. There is no bounds check, so offset +
    // 4 must lie within the vector.
    for (std::size_t i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

void PutU16(std::vector<unsigned char>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes[offset] = static_cast<unsigned char>(value);
    bytes[offset + 1] = static_cast<unsigned char>(value >> 8);
}

std::vector<unsigned char> MakeBitmapFile(int width, int height, const PixelColour& colour)
{
    // Each row rounds up to a multiple of 4 bytes: width 5 needs 15 bytes and is padded to 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    // The buffer starts zeroed, so padding bytes and any field not written stay 0.
    std::vector<unsigned char> bytes(headersSize + stride * static_cast<std::size_t>(height), 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutU32(bytes, BitmapField::fileSize, static_cast<std::uint32_t>(bytes.size()));
    PutU32(bytes, BitmapField::pixelOffset, headersSize);
    PutU32(bytes, BitmapField::headerSize, 40);
    PutU32(bytes, BitmapField::width, static_cast<std::uint32_t>(width));
    PutU32(bytes, BitmapField::height, static_cast<std::uint32_t>(height));
    PutU16(bytes, BitmapField::planes, 1);
    PutU16(bytes, BitmapField::bitCount, 24);
    for (int y = 0; y < height; ++y) {
        // Picture row y = 0 is stored last: with height 3 it begins at 54 + 2 * stride.
        std::size_t offset = headersSize + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const COLORREF pixel = colour(x, y);
            // Each pixel is stored as blue, green, red.
            bytes[offset++] = GetBValue(pixel);
            bytes[offset++] = GetGValue(pixel);
            bytes[offset++] = GetRValue(pixel);
        }
    }
    return bytes;
}

std::vector<unsigned char> MakeSolidBitmapFile(int width, int height, COLORREF colour)
{
    return MakeBitmapFile(width, height, [colour](int, int) { return colour; });
}
