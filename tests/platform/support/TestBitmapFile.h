#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Bitmap files built in memory, as the resources hold them: the 14-byte file
// header, a 40-byte info header, 24 bits per pixel, rows bottom-up padded to
// 4 bytes.
using PixelColour = std::function<COLORREF(int x, int y)>;

std::vector<unsigned char> MakeBitmapFile(int width, int height, const PixelColour& colour);
std::vector<unsigned char> MakeSolidBitmapFile(int width, int height, COLORREF colour);

// Header fields by byte offset in the file, for building malformed variants.
namespace BitmapField {
inline constexpr std::size_t fileSize = 2;
inline constexpr std::size_t pixelOffset = 10;
inline constexpr std::size_t headerSize = 14;
inline constexpr std::size_t width = 18;
inline constexpr std::size_t height = 22;
inline constexpr std::size_t planes = 26;
inline constexpr std::size_t bitCount = 28;
inline constexpr std::size_t compression = 30;
inline constexpr std::size_t coloursUsed = 46;
} // namespace BitmapField

void PutU32(std::vector<unsigned char>& bytes, std::size_t offset, std::uint32_t value);
void PutU16(std::vector<unsigned char>& bytes, std::size_t offset, std::uint16_t value);
