#pragma once
// A form: one top-level window built from a stored layout, owning its components.
#include "Layout.h"
#include "Object.h"

#include <gtkmm/applicationwindow.h>
#include <gtkmm/box.h>
#include <gtkmm/fixed.h>

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class TabOrder;

class Form : public Object {
public:
    // What a form class publishes: its handler methods and its component fields, by name.
    struct PublishedMethod {
        const char* name;
        std::function<void(Form&, Object*)> call;
    };
    struct PublishedField {
        const char* name;
        std::function<bool(Form&, Object*)> assign;  // false when the component is of the wrong class
    };

    Form();
    ~Form() override;

    Gtk::ApplicationWindow& Window() { return *window_; }
    const FormDef& Def() const { return *def_; }

    // Builds every component of the layout, binds the fields and runs nothing else.
    void Load(const FormDef& def);
    // Runs the layout's creation handler; an error is shown and creation goes on.
    void DoCreate();
    // First show: sizes, state and placement from the layout.
    void Show();
    // A size stored for 96 pixels per inch, at the screen's density.
    static int ScaleToScreen(int storedPixels);
    // A control's stored bounds at the screen's density: its edges scale, so neighbours keep their gaps.
    struct Bounds {
        int left = 0, top = 0, width = 0, height = 0;
    };
    static Bounds ScaleToScreen(const Bounds& stored);
    void Close();

    Object* FindComponent(std::string_view name) const;
    template <class T>
    T* FindComponentAs(std::string_view name) const
    {
        return dynamic_cast<T*>(FindComponent(name));
    }
    // The published method of that name bound to this form; throws when there is none.
    NotifyEvent FindMethod(std::string_view name);
    const std::vector<std::unique_ptr<Object>>& Components() const { return components_; }

    // Places a control's widget: along the top, filling the rest, or at a fixed point.
    void AddAligned(Gtk::Widget& widget, Align align);
    void AddPlaced(Gtk::Widget& widget, int left, int top);
    // Makes a control a tab stop; the first stop takes the focus when the form is first shown.
    void AddTabStop(Gtk::Widget& widget, int tabOrder, bool arrowsMoveFocus, bool keepsKeys = false);

protected:
    virtual std::span<const PublishedMethod> Methods() const = 0;
    virtual std::span<const PublishedField> Fields() const = 0;

private:
    const FormDef* def_ = nullptr;
    Gtk::ApplicationWindow* window_;  // owned by GTK once shown; destroyed in ~Form
    Gtk::Box root_{Gtk::Orientation::VERTICAL};
    Gtk::Fixed* fixed_ = nullptr;
    std::vector<std::unique_ptr<Object>> components_;
    std::unique_ptr<TabOrder> tabOrder_;
};

// Publishing helpers for form classes: PUBLISH_METHOD(TForm1, domuExecute), PUBLISH_FIELD(TForm1, domu).
#define PUBLISH_METHOD(FormClass, method) \
    ::platform::Form::PublishedMethod{#method, [](::platform::Form& f, ::platform::Object* s) { static_cast<FormClass&>(f).method(s); }}
#define PUBLISH_FIELD(FormClass, field)                                                                        \
    ::platform::Form::PublishedField{#field, [](::platform::Form& f, ::platform::Object* o) {                 \
        auto* typed = dynamic_cast<std::remove_reference_t<decltype(*static_cast<FormClass&>(f).field)>*>(o); \
        static_cast<FormClass&>(f).field = typed;                                                             \
        return typed != nullptr;                                                                               \
    }}

} // namespace platform
