#pragma once
// The browser's stored state block: the designed extent followed by an empty location link.
#include <array>
#include <cstdint>
#include <span>

namespace platform {

struct ControlData {
    std::uint32_t extentWidthHimetric = 0;  // hundredths of a millimetre
    std::uint32_t extentHeightHimetric = 0;
    std::uint32_t showCommand = 0;

    // The extent in pixels at 96 pixels per inch, rounded to nearest.
    int WidthPixels() const;
    int HeightPixels() const;
};

inline constexpr std::size_t kControlDataSize = 156;

// Decodes and checks the block; throws platform::EOleSysError when it is not a well-formed block.
ControlData DecodeControlData(std::span<const std::uint8_t> block);

} // namespace platform
