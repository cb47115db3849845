/*
 * Declares the link panel's form. It holds pointers to the banner picture and four buttons, which
 * start null and are filled from the stored layout. It also declares the click handlers the layout
 * names and overrides that publish both to the form base.
 */
#pragma once
#include "Application.h"
#include "Button.h"
#include "Form.h"
#include "Image.h"

using platform::Object;

class TForm1 : public platform::Form {
public:
    // Components, bound by name from the stored layout.
    platform::Image* Image1 = nullptr;
    platform::Button* Button1 = nullptr;
    platform::Button* Button2 = nullptr;
    platform::Button* Button3 = nullptr;
    platform::Button* Button4 = nullptr;

    // Handlers.
    void Image1Click(Object* Sender);
    void Button1Click(Object* Sender);
    void Button2Click(Object* Sender);
    void Button4Click(Object* Sender);
    void Button3Click(Object* Sender);

    static const platform::FormDef& StoredLayout();

protected:
    std::span<const PublishedMethod> Methods() const override;
    std::span<const PublishedField> Fields() const override;
};

extern TForm1* Form1;
