/*
 * Turns an image list's stored resources into textures on demand. Each picture is drawn at the
 * list's square size and kept in a per-index cache, so later Gets return the same texture.
 */
#include "ImageList.h"

#include <gdkmm/pixbuf.h>

namespace platform {

ImageList::ImageList(const Def& def) : Object(def.name), def_(def) {}
ImageList::ImageList(Form&, const Def& def) : ImageList(def) {}

Glib::RefPtr<Gdk::Texture> ImageList::Get(int index) const
{
    // An index out of range, including the -1 that actions use for "no image", gives an empty
    // pointer.
    if (index < 0 || index >= Count())
        return {};
    if (auto it = cache_.find(index); it != cache_.end())
        return it->second;
    const auto& pic = def_.pictures[index];
    auto drawn = Gdk::Pixbuf::create_from_resource(pic.resource, def_.size, def_.size, false);
    if (!pic.transparent) {
        // Opaque pictures sit on a white square, as the list stores them.
        auto square = Gdk::Pixbuf::create(Gdk::Colorspace::RGB, true, 8, def_.size, def_.size);
        // The square is filled with opaque white, and compositing at full alpha 255 lays the
        // picture over it.
        square->fill(0xffffffff);
        drawn->composite(square, 0, 0, def_.size, def_.size, 0, 0, 1, 1, Gdk::InterpType::BILINEAR, 255);
        drawn = square;
    }
    auto texture = Gdk::Texture::create_for_pixbuf(drawn);
    cache_[index] = texture;
    return texture;
}

} // namespace platform
