#pragma once
// The types in which a program stores its form layout. A layout is data: it says what exists,
// and the platform builds the components from it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Form;
class Object;

enum class Align { None, Top, Client };
enum class WindowState { Normal, Maximized };
enum class Position { Designed, ScreenCenter };
enum class BorderStyle { Sizeable, Dialog };

struct FontDef {
    const char* name = "Tahoma";
    int heightPixels = 11;  // character height at 96 pixels per inch
};

// One component of a layout: how to create it on a form.
struct ComponentDef {
    std::function<std::unique_ptr<Object>(Form&)> create;
};

// Wraps a component's own settings into a layout entry.
template <class C>
ComponentDef Component(typename C::Def def)
{
    return ComponentDef{[def = std::move(def)](Form& form) -> std::unique_ptr<Object> {
        return std::make_unique<C>(form, def);
    }};
}

struct FormDef {
    const char* name = "Form1";
    const char* caption = "";
    int clientWidth = 0;
    int clientHeight = 0;
    WindowState windowState = WindowState::Normal;
    Position position = Position::Designed;
    BorderStyle borderStyle = BorderStyle::Sizeable;
    bool autoSize = false;
    FontDef font;
    const char* iconName = nullptr;  // resource path of the SVG icon
    const char* onCreate = nullptr;  // handler name
    std::vector<ComponentDef> components;
};

} // namespace platform
