#pragma once
// A list of square pictures of one size, drawn from SVG sources when first needed, or taken from
// copies rendered when the program was built.
#include "Object.h"

#include <gdkmm/texture.h>

#include <map>
#include <string>
#include <vector>

namespace platform {

class Form;

struct PictureDef {
    const char* resource;       // resource path of the SVG source
    bool transparent = false;   // false: an opaque square on white
};

class ImageList : public Object {
public:
    struct Def {
        const char* name;
        int size;
        std::vector<PictureDef> pictures;
    };

    ImageList(Form& form, const Def& def);
    explicit ImageList(const Def& def);

    int Size() const { return def_.size; }
    int Count() const { return static_cast<int>(def_.pictures.size()); }
    const PictureDef& Picture(int index) const { return def_.pictures.at(index); }
    // The picture at the list's size; null for an index outside the list.
    Glib::RefPtr<Gdk::Texture> Get(int index) const { return Get(index, def_.size); }
    // The picture drawn `pixels` wide and high: for another bar's size, or for a screen with more
    // device pixels than logical ones.
    Glib::RefPtr<Gdk::Texture> Get(int index, int pixels) const;

    // Where a build keeps the picture of an SVG source rendered at a size:
    // "<prefix>/<folder>/<name>.svg" -> "<prefix>/rendered/<size>/<name>.png"; empty for a path of
    // another form.
    static std::string RenderedPath(const std::string& svg, int size);
    // The picture drawn from its SVG source now, whatever rendered copy the program carries.
    static Glib::RefPtr<Gdk::Texture> DrawFromSource(const PictureDef& picture, int size);

private:
    Def def_;
    mutable std::map<std::pair<int, int>, Glib::RefPtr<Gdk::Texture>> cache_;
};

} // namespace platform
