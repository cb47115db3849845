/*
 * Supplies square textures for a fixed list of SVG resources. Get checks the index and size, then
 * looks in a cache keyed by index and pixel size. On a miss it tries the PNG that RenderedPath
 * names for that size, read from the program's resources, and otherwise draws the SVG source
 * through gdk-pixbuf with DrawFromSource. Opaque pictures end up on white by either path. Each
 * result stays in the mutable cache, so later calls for the same index and size return the same
 * texture.
 */
#include "ImageList.h"

#include <gdkmm/memorytexture.h>
#include <gdkmm/pixbuf.h>
#include <gio/gio.h>
#include <glibmm/bytes.h>

#include <cstdint>
#include <vector>

namespace platform {
namespace {

// An opaque picture sits on a white square, as the list stores it.
Glib::RefPtr<Gdk::Texture> OnWhite(const Glib::RefPtr<Gdk::Texture>& picture)
{
    const int width = picture->get_width(), height = picture->get_height();
    // Four bytes per pixel with no row padding; the same stride serves the download and the new
    // texture.
    const gsize stride = 4 * static_cast<gsize>(width);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    picture->download(reinterpret_cast<guchar*>(pixels.data()), stride);
    // Premultiplied ARGB: each channel gains the white the picture leaves uncovered.
    for (auto& p : pixels) {
        // Channels are premultiplied, so each is at most alpha and adding the uncovered part stays
        // within 255: alpha 0x40 with red 0x20 gives uncovered 0xBF and red 0xDF, and a fully
        // transparent pixel turns white.
        const std::uint32_t uncovered = 255 - (p >> 24);
        p = 0xff000000u | (((p >> 16 & 0xff) + uncovered) << 16) | (((p >> 8 & 0xff) + uncovered) << 8) |
            ((p & 0xff) + uncovered);
    }
    auto bytes = Glib::Bytes::create(pixels.data(), pixels.size() * sizeof pixels[0]);
    return Gdk::MemoryTexture::create(width, height, Gdk::MemoryTexture::DEFAULT_FORMAT, bytes, stride);
}

// The copy rendered at build time; null when the program carries none. Read by GTK's own PNG
// reader: no image loader of gdk-pixbuf, no SVG renderer.
Glib::RefPtr<Gdk::Texture> Rendered(const std::string& path)
{
    if (path.empty())
        return {};
    GBytes* data = g_resources_lookup_data(path.c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!data)
        return {};
    return Gdk::Texture::create_from_bytes(Glib::wrap(data));
}

} // namespace

ImageList::ImageList(const Def& def) : Object(def.name), def_(def) {}
ImageList::ImageList(Form&, const Def& def) : ImageList(def) {}

std::string ImageList::RenderedPath(const std::string& svg, int size)
{
    constexpr std::string_view kSvg = ".svg";
    const auto name = svg.rfind('/');
    // Example: "/app/icons/open.svg" at 24 gives "/app/rendered/24/open.png". A path whose only
    // slash comes first, one without the extension, or one with an empty base name gives an empty
    // string.
    if (name == std::string::npos || name == 0 || !svg.ends_with(kSvg) || svg.size() - name - 1 <= kSvg.size())
        return {};
    const auto folder = svg.rfind('/', name - 1);
    if (folder == std::string::npos)
        return {};
    return svg.substr(0, folder) + "/rendered/" + std::to_string(size) +
           svg.substr(name, svg.size() - name - kSvg.size()) + ".png";
}

Glib::RefPtr<Gdk::Texture> ImageList::DrawFromSource(const PictureDef& picture, int size)
{
    // Scaled to exactly size by size, without keeping the aspect ratio.
    auto drawn = Gdk::Pixbuf::create_from_resource(picture.resource, size, size, false);
    if (!picture.transparent) {
        auto square = Gdk::Pixbuf::create(Gdk::Colorspace::RGB, true, 8, size, size);
        square->fill(0xffffffff);
        drawn->composite(square, 0, 0, size, size, 0, 0, 1, 1, Gdk::InterpType::BILINEAR, 255);
        drawn = square;
    }
    return Gdk::Texture::create_for_pixbuf(drawn);
}

Glib::RefPtr<Gdk::Texture> ImageList::Get(int index, int pixels) const
{
    if (index < 0 || index >= Count() || pixels <= 0)
        return {};
    if (auto it = cache_.find({index, pixels}); it != cache_.end())
        return it->second;
    const auto& pic = def_.pictures[index];
    Glib::RefPtr<Gdk::Texture> texture;
    // An empty rendered path or a missing resource yields null here, which falls back to drawing
    // the source.
    if (auto rendered = Rendered(RenderedPath(pic.resource, pixels)))
        texture = pic.transparent ? rendered : OnWhite(rendered);
    else
        texture = DrawFromSource(pic, pixels);
    cache_[{index, pixels}] = texture;
    return texture;
}

} // namespace platform
