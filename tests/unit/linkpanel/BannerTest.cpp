// The banner picture as the panel draws it: the stored size, on the white ground the buttons stand on.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

namespace {

// A named rectangle of pixels with both corners included, so {0, 0, 877, 0} is the whole top row
// of 878 pixels.
struct Region {
    const char* what;
    int x0, y0, x1, y1;  // inclusive
};

class Banner : public ::testing::Test {
protected:
    void SetUp() override
    {
        GError* error = nullptr;
        // The picture is scaled to exactly 878 by 148, aspect ratio ignored, and the size checks
        // stop the test early because every region below assumes these bounds.
        picture = gdk_pixbuf_new_from_resource_at_scale("/example/velkor/images/banner.svg", 878, 148, false, &error);
        ASSERT_NE(picture, nullptr) << error->message;
        ASSERT_EQ(gdk_pixbuf_get_width(picture), 878);
        ASSERT_EQ(gdk_pixbuf_get_height(picture), 148);
    }
    void TearDown() override { g_clear_object(&picture); }
    const guint8* At(int x, int y) const
    {
        // Rows are rowstride bytes apart, which may be more than width times channels because of
        // padding. With 4 channels, pixel (2, 1) starts at rowstride + 8.
        return gdk_pixbuf_read_pixels(picture) + y * gdk_pixbuf_get_rowstride(picture) +
               x * gdk_pixbuf_get_n_channels(picture);
    }
    bool IsGround(int x, int y) const
    {
        const guint8* p = At(x, y);
        // Alpha is read only when the picture has a fourth channel. Ground means fully opaque and
        // exactly 254 in each colour channel, so pure white would not count.
        const bool opaque = !gdk_pixbuf_get_has_alpha(picture) || p[3] == 255;
        return opaque && p[0] == 254 && p[1] == 254 && p[2] == 254;
    }
    // Counts pixels whose three colour channels are all below 64. Alpha is ignored here.
    int CountDark(const Region& r) const
    {
        int n = 0;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                n += At(x, y)[0] < 64 && At(x, y)[1] < 64 && At(x, y)[2] < 64;
        return n;
    }

    GdkPixbuf* picture = nullptr;
};

TEST_F(Banner, GroundIsWhiteToEveryEdgeAndUnderTheButtons)
{
    const Region plain[] = {
        {"top edge", 0, 0, 877, 0},
        {"bottom edge", 0, 147, 877, 147},
        {"left edge", 0, 0, 0, 147},
        {"right edge", 877, 0, 877, 147},
        {"strip under the word", 215, 98, 877, 147},
    };
    for (const auto& r : plain) {
        // off counts every pixel that is not ground; off++ == 0 holds only for the first, so
        // firstX and firstY keep the first offender in row order for the failure message.
        int off = 0, firstX = -1, firstY = -1;
        for (int y = r.y0; y <= r.y1; ++y)
            for (int x = r.x0; x <= r.x1; ++x)
                if (!IsGround(x, y) && off++ == 0) {
                    firstX = x;
                    firstY = y;
                }
        EXPECT_EQ(off, 0) << r.what << ": first at " << firstX << "," << firstY;
    }
}

TEST_F(Banner, ShowsTheWordInDarkStrokes)
{
    // A blank or misplaced picture has no dark strokes where the word stands.
    EXPECT_GT(CountDark({"word", 215, 43, 851, 97}), 5000);
    // A margin column band that must hold no dark pixel at all, so a word drawn too wide or
    // shifted right fails.
    EXPECT_EQ(CountDark({"right margin", 860, 0, 877, 147}), 0);
}

} // namespace
