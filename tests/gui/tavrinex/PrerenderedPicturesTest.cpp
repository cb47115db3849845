// The pictures the window shows as it starts come from copies rendered when the program was built.
// Each must look as its SVG source drawn at run time does: the copies change nothing the user sees.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "ImageList.h"
#include "Ribbon.h"
#include "tavrinex/Unit1.h"

#include <gdkmm/pixbuf.h>
#include <gio/gio.h>
#include <gtkmm/icontheme.h>
#include <gtkmm/image.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

using platform::ImageList;
using platform::PictureDef;

// Largest difference of one channel of one pixel, premultiplied as GTK hands pixels out; -1 when
// the sizes differ.
int MaxDifference(const Glib::RefPtr<Gdk::Texture>& a, const Glib::RefPtr<Gdk::Texture>& b)
{
    const int w = a->get_width(), h = a->get_height();
    if (w != b->get_width() || h != b->get_height())
        return -1;
    std::vector<std::uint8_t> pa(4 * w * h), pb(4 * w * h);
    a->download(pa.data(), 4 * w);
    b->download(pb.data(), 4 * w);
    int most = 0;
    for (std::size_t i = 0; i < pa.size(); ++i)
        most = std::max(most, std::abs(pa[i] - pb[i]));
    return most;
}

bool InProgram(const std::string& resource)
{
    return g_resources_get_info(resource.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr);
}

constexpr int kTolerance = 2;

class PrerenderedPictures : public ::testing::Test {
protected:
    void SetUp() override { form = platform::Application::BuildForm<TForm1>(Form1); }
    void TearDown() override
    {
        form.reset();
        Form1 = nullptr;
    }
    std::vector<ImageList*> Lists() const
    {
        std::vector<ImageList*> lists;
        for (auto& c : form->Components())
            if (auto* list = dynamic_cast<ImageList*>(c.get()))
                lists.push_back(list);
        return lists;
    }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
};

TEST_F(PrerenderedPictures, EveryPictureOfEveryListIsCarriedRenderedAndLooksAsItsSourceDrawnNow)
{
    const auto lists = Lists();
    ASSERT_EQ(lists.size(), 3u);
    for (auto* list : lists) {
        // At the list's size, and at twice it for a screen of scale 2.
        for (int size : {list->Size(), 2 * list->Size()})
            for (int i = 0; i < list->Count(); ++i) {
                const PictureDef& picture = list->Picture(i);
                SCOPED_TRACE(list->Name() + " " + std::to_string(i) + " " + picture.resource + " at " + std::to_string(size));
                // Without the copy the list would draw the SVG, and the window would start the SVG renderer.
                EXPECT_TRUE(InProgram(ImageList::RenderedPath(picture.resource, size)));
                auto shown = list->Get(i, size);
                ASSERT_TRUE(shown);
                EXPECT_EQ(shown->get_width(), size);
                EXPECT_EQ(shown->get_height(), size);
                // Opaque pictures included: their square of white is laid under the copy as under the SVG.
                EXPECT_LE(MaxDifference(shown, ImageList::DrawFromSource(picture, size)), kTolerance);
            }
    }
}

TEST_F(PrerenderedPictures, APictureWithoutARenderedCopyIsDrawnFromItsSource)
{
    const struct {
        PictureDef picture;
        int size;
    } cases[] = {
        {{"/example/velkor/images/footer-help.svg"}, 16},        // a picture never rendered
        {{"/example/velkor/images/clock.svg", true}, 20},        // a size never rendered
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture.resource);
        ASSERT_FALSE(InProgram(ImageList::RenderedPath(c.picture.resource, c.size)));
        ImageList list({.name = "Pictures", .size = c.size, .pictures = {c.picture}});
        auto shown = list.Get(0);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->get_width(), c.size);
        EXPECT_EQ(MaxDifference(shown, ImageList::DrawFromSource(c.picture, c.size)), 0);
    }
}

TEST_F(PrerenderedPictures, TheIconThemeFindsTheProgramIconRenderedAtTheSizesTheWindowShowsIt)
{
    auto* button = dynamic_cast<Gtk::Image*>(form->Ribbon1->TitleStrip().ApplicationButton().get_child());
    ASSERT_NE(button, nullptr);
    const std::string name = button->get_icon_name();
    ASSERT_EQ(name, "example.velkor.Tavrinex");
    auto theme = Gtk::IconTheme::get_for_display(Gdk::Display::get_default());
    // The application button's size; and 48, at which GTK takes a scalable icon for the window's icon.
    for (int size : {button->get_pixel_size(), 48}) {
        SCOPED_TRACE(size);
        auto icon = theme->lookup_icon(name, size);
        ASSERT_TRUE(icon);
        auto file = icon->get_file();
        ASSERT_TRUE(file);
        const std::string uri = file->get_uri();
        EXPECT_TRUE(uri.ends_with(".png")) << uri;
        auto shown = Gdk::Texture::create_from_file(file);
        auto source = Gdk::Texture::create_for_pixbuf(Gdk::Pixbuf::create_from_resource(
            "/example/velkor/icons/scalable/apps/example.velkor.Tavrinex.svg", size, size, true));
        EXPECT_EQ(shown->get_width(), size);
        EXPECT_LE(MaxDifference(shown, source), kTolerance);
    }
}

} // namespace
