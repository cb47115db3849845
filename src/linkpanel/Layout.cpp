// The stored layout of the link panel.
#include "Unit1.h"

using namespace platform;

// Built once, on the first call, as a function-local static and returned by reference, so every
// caller sees the same definition for the life of the program.
const FormDef& TForm1::StoredLayout()
{
    // The four buttons are each 129 wide and 25 high and sit at top 115, with lefts of 264, 399,
    // 534 and 669. Each starts 135 after the last, which leaves 6 pixels between them (129 + 6 =
    // 135), and tab order follows left to right. Handlers are given as name strings and must match
    // the names the form publishes.
    static const FormDef def{
        .name = "Form1",
        .caption = "Velkor Software",
        // The designed size; the automatic size, the banner's, replaces it before the first show.
        .clientWidth = 888,
        .clientHeight = 158,
        .position = Position::ScreenCenter,
        .borderStyle = BorderStyle::Dialog,
        .autoSize = true,
        .font = {.name = "Tahoma", .heightPixels = 11},
        .iconName = "example.velkor.LinkPanel",
        .components = {
            Component<Image>({
                .name = "Image1",
                .left = 0, .top = 0, .width = 878, .height = 148,
                .cursor = Cursor::HandPoint,
                .picture = "/example/velkor/images/banner.svg",
                .onClick = "Image1Click",
                .description = "Velkor Software",
            }),
            Component<Button>({
                .name = "Button1",
                .left = 264, .top = 115, .width = 129, .height = 25,
                .caption = "Velkor Software",
                .tabOrder = 0,
                .onClick = "Button1Click",
            }),
            Component<Button>({
                .name = "Button2",
                .left = 399, .top = 115, .width = 129, .height = 25,
                .caption = "Brindola",
                .tabOrder = 1,
                .onClick = "Button2Click",
            }),
            Component<Button>({
                .name = "Button3",
                .left = 534, .top = 115, .width = 129, .height = 25,
                .caption = "Tavrinex",
                .tabOrder = 2,
                .onClick = "Button3Click",
            }),
            Component<Button>({
                .name = "Button4",
                .left = 669, .top = 115, .width = 129, .height = 25,
                .caption = "Orvessa",
                .tabOrder = 3,
                .onClick = "Button4Click",
            }),
        },
    };
    return def;
}
