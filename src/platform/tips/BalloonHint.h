#pragma once
// A balloon hint: a custom hint that controls may name to show their hints in a balloon with a
// picture from its image list. It shows nothing by itself.
#include "Object.h"

namespace platform {

class Form;
class ImageList;

class BalloonHint : public Object {
public:
    enum class Style { Standard, Balloon };
    struct Def {
        const char* name = "BalloonHint1";
        const char* images = nullptr;  // image list name
        Style style = Style::Balloon;
        int delay = 500;  // milliseconds before showing
        int hideAfter = -1;  // milliseconds on screen; -1: until the pointer leaves
    };

    BalloonHint(Form& form, const Def& def);

    void Loaded(Form& form) override;

    const Def& GetDef() const { return def_; }
    ImageList* Images() const { return images_; }

private:
    Def def_;
    ImageList* images_ = nullptr;
};

} // namespace platform
