/*
 * Keeps a balloon hint's definition and, once the form has loaded, looks up its named image list.
 */
#include "BalloonHint.h"

#include "Form.h"
#include "ImageList.h"

namespace platform {

BalloonHint::BalloonHint(Form&, const Def& def) : Object(def.name), def_(def) {}

void BalloonHint::Loaded(Form& form)
{
    if (def_.images)
        images_ = form.FindComponentAs<ImageList>(def_.images);
}

} // namespace platform
