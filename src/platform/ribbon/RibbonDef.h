#pragma once
// The stored settings of a ribbon, its pages and groups, its application menu and its
// quick-access toolbar. Sizes in pixels at 96 pixels per inch.
#include "Layout.h"

#include <vector>

namespace platform {

enum class BiDiMode { LeftToRight, RightToLeft };
enum class QuickAccessPosition { Top, Bottom };
// How the entries of the application menu's right-hand list are built.
enum class ApplicationMenuCommandType { RecentItems, Commands };

struct RibbonGroupDef {
    const char* name;
    const char* caption = "";
    int groupIndex = 0;
    int left = 0;
    int width = 0;
    int height = 86;
    const char* actionManager = nullptr;  // whose bar element bound to this group gives the entries
    BiDiMode biDiMode = BiDiMode::LeftToRight;
    int rows = 3;
};

struct RibbonPageDef {
    const char* name;
    const char* caption = "";
    int index = 0;
    int height = 93;
    std::vector<RibbonGroupDef> groups;
};

struct RibbonQuickAccessToolbarDef {
    const char* actionBar = nullptr;  // component name, also the name its bar element is bound to
    QuickAccessPosition position = QuickAccessPosition::Top;
    bool showCaption = false;
    std::vector<const char*> keyTips;  // by button position
};

struct RibbonApplicationMenuDef {
    const char* menu = nullptr;  // component name, also the name its bar element is bound to
    const char* caption = "";    // heading of the right-hand panel
    ApplicationMenuCommandType commandType = ApplicationMenuCommandType::RecentItems;
    const char* icon = nullptr;  // icon name of the application button
    int iconSize = 24;
    const char* keyTip = nullptr;     // key tip of the root entry
    const char* accessKey = nullptr;  // access key of the root entry, whose caption is never shown
    std::vector<const char*> optionItems;  // action names of the option buttons
};

struct RibbonDef {
    const char* name = "Ribbon1";
    const char* caption = "";
    const char* styleName = "Ribbon - Silver";
    const char* actionManager = nullptr;
    Align align = Align::Top;
    int height = 147;
    int tabIndex = 0;  // stored, but the first tab is selected at start
    bool showHelpButton = true;
    bool useCustomFrame = true;
    const char* onHelpButtonClick = nullptr;  // handler name
    RibbonQuickAccessToolbarDef quickAccessToolbar;
    RibbonApplicationMenuDef applicationMenu;
    std::vector<RibbonPageDef> pages;
};

} // namespace platform
