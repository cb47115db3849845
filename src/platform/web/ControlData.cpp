/*
 * Checks a fixed-size stored state block field by field and takes out the designed extent and show
 * command; any mismatch throws EOleSysError with one fixed code. The extent stays in hundredths of
 * a millimetre and becomes pixels at 96 per inch only when asked.
 */
#include "ControlData.h"

#include "Exceptions.h"

#include <algorithm>
#include <string>

namespace platform {
namespace {

constexpr std::int32_t kStgInvalidHeader = static_cast<std::int32_t>(0x800300FBu);

// Reads four bytes little-endian starting at at, so bytes 4C 00 00 00 give 76; the caller keeps at
// + 3 inside the span.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

// A GUID as stored: Data1..Data3 little-endian, Data4 as bytes.
constexpr std::array<std::uint8_t, 16> kLargeIconView = {0xE0, 0xD0, 0x57, 0x00, 0x73, 0x35, 0xCF, 0x11,
                                                          0xAE, 0x69, 0x08, 0x00, 0x2B, 0x2E, 0x12, 0x62};
constexpr std::array<std::uint8_t, 16> kShellLinkClsid = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                           0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};

[[noreturn]] void Bad(const char* what)
{
    throw EOleSysError(std::string("The browser's stored state is damaged: ") + what, kStgInvalidHeader);
}

// Rounds to nearest: 2540 hundredths (one inch) give (243840 + 1270) / 2540 = 96, while 13 give
// 2518 / 2540 = 0. The 64-bit product keeps a large value from overflowing before the division.
int HimetricToPixels(std::uint32_t himetric)
{
    return static_cast<int>((std::uint64_t(himetric) * 96 + 1270) / 2540);
}

} // namespace

int ControlData::WidthPixels() const { return HimetricToPixels(extentWidthHimetric); }
int ControlData::HeightPixels() const { return HimetricToPixels(extentHeightHimetric); }

ControlData DecodeControlData(std::span<const std::uint8_t> b)
{
    // Comes first so that every fixed-offset read below stays inside the block; the last, at 152,
    // ends exactly at 156.
    if (b.size() != kControlDataSize)
        Bad("wrong size");
    if (U32(b, 0) != 76)
        Bad("wrong size of the control block");
    if (!std::equal(kLargeIconView.begin(), kLargeIconView.end(), b.begin() + 52))
        Bad("unknown view identifier");
    if (U32(b, 76) != 76)
        Bad("wrong link header size");
    if (!std::equal(kShellLinkClsid.begin(), kShellLinkClsid.end(), b.begin() + 80))
        Bad("not a link");
    if (U32(b, 96) != 0x80)
        Bad("the link names a target");
    if (U32(b, 152) != 0)
        Bad("the link is not terminated");
    ControlData d;
    d.extentWidthHimetric = U32(b, 4);
    d.extentHeightHimetric = U32(b, 8);
    d.showCommand = U32(b, 136);
    // An extent such as 13 by 13 rounds to zero pixels and is refused.
    if (d.WidthPixels() <= 0 || d.HeightPixels() <= 0)
        Bad("empty extent");
    return d;
}

} // namespace platform
