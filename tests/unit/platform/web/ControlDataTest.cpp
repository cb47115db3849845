/*
 * Builds a 156-byte stored control block field by field. It checks that DecodeControlData reads
 * the designed extent in pixels and the show command from it. It also checks that
 * DecodeControlData throws EOleSysError when any one of several checked fields is changed, or when
 * the block is one byte short.
 */
#include "ControlData.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Starts from a zeroed 156-byte block. put writes a 32-bit value least significant byte first at
// the given offset, and the two 16-byte tables are copied as they stand to offsets 52 and 80.
std::vector<std::uint8_t> StoredBlock()
{
    std::vector<std::uint8_t> b(156, 0);
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = std::uint8_t(v >> (8 * i));
    };
    put(0, 76);
    put(4, 33840);
    put(8, 14393);
    put(36, 76);
    put(48, 1);
    const std::uint8_t view[] = {0xE0, 0xD0, 0x57, 0x00, 0x73, 0x35, 0xCF, 0x11,
                                 0xAE, 0x69, 0x08, 0x00, 0x2B, 0x2E, 0x12, 0x62};
    std::copy(std::begin(view), std::end(view), b.begin() + 52);
    put(68, 8);
    put(76, 76);
    const std::uint8_t link[] = {0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
                                 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46};
    std::copy(std::begin(link), std::end(link), b.begin() + 80);
    put(96, 0x80);
    put(136, 1);
    return b;
}

TEST(ControlData, GivesTheDesignedExtentInPixels)
{
    const auto d = platform::DecodeControlData(StoredBlock());
    EXPECT_EQ(d.WidthPixels(), 1279);
    EXPECT_EQ(d.HeightPixels(), 544);
    EXPECT_EQ(d.showCommand, 1u);
}

// Each case changes one byte of an otherwise valid block, so each check is tried on its own.
TEST(ControlData, RejectsDamagedBlocks)
{
    struct Damage {
        const char* what;
        std::size_t offset;
        std::uint8_t value;
    };
    const Damage cases[] = {{"own block size", 0, 75},   {"view identifier", 52, 0},
                            {"link header size", 76, 0}, {"link class", 95, 0},
                            {"link flags", 96, 0x81},    {"terminal block", 152, 1},
                            {"zero width", 4, 0}};
    for (const auto& c : cases) {
        auto b = StoredBlock();
        b[c.offset] = c.value;
        // 33840 needs two bytes, so the zero-width case clears the byte at offset 5 as well as
        // offset 4, and the whole value at offset 4 reads zero.
        if (c.offset == 4)
            b[5] = 0;
        EXPECT_THROW(platform::DecodeControlData(b), platform::EOleSysError) << c.what;
    }
    // A block of 155 bytes must be refused just like one with a damaged field.
    auto shorter = StoredBlock();
    shorter.pop_back();
    EXPECT_THROW(platform::DecodeControlData(shorter), platform::EOleSysError);
}

} // namespace
