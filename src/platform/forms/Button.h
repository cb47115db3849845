#pragma once
// A push button on a form: caption, bounds, place in the tab order and a click event. The focused
// button is the form's default button: it is drawn as such and Enter clicks it.
#include "Object.h"
#include "PushButton.h"

namespace platform {

class Button : public Object {
public:
    struct Def {
        const char* name = "Button1";
        int left = 0, top = 0, width = 75, height = 25;
        const char* caption = "";
        int tabOrder = 0;
        const char* onClick = nullptr;  // handler name
    };

    Button(Form& form, const Def& def);
    ~Button() override;
    void Loaded(Form& form) override;

    Gtk::Button& Widget() { return button_; }

private:
    Def def_;
    PushButton button_;
    NotifyEvent onClick_;
};

} // namespace platform
