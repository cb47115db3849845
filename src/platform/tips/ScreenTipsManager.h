#pragma once
// The screen-tips manager: a list of rich tips (header, description, footer), some tied to commands,
// and the rule by which a show-hint request for a command's control gets such a tip in place of a
// plain tooltip.
#include "Object.h"

#include <sigc++/connection.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Gtk {
class Widget;
}

namespace platform {

class Action;
class ActionManager;
class ScreenTipPopup;

struct ScreenTipItemDef {
    const char* action = nullptr;  // name of the bound command, or none
    const char* header = "";
    std::vector<const char*> description;  // lines
};

// What one tip shows, ready for the pop-up.
struct ScreenTipContent {
    std::string header;  // empty when the header is not shown
    std::vector<std::string> description;
    std::string footer;
    const char* footerImage = nullptr;  // resource path
};

class ScreenTipsManager : public Object {
public:
    struct Color {
        std::uint8_t r = 0, g = 0, b = 0;
    };
    enum class BorderStyle { Normal, Rounded };
    struct LinkedActionListDef {
        const char* actionList = nullptr;  // name of an action list, or none
        const char* caption = "";
    };
    struct Def {
        const char* name = "ScreenTipsManager1";
        // Tips open below this control, X across from the pointed control's left edge, Y down from
        // the bottom edge of that control.
        const char* displayOffsetControl = nullptr;
        int displayOffsetX = 0;
        int displayOffsetY = 5;
        Color gradientStartColor{255, 255, 255};
        Color gradientEndColor{240, 240, 240};
        BorderStyle borderStyle = BorderStyle::Rounded;
        int cornerSize = 5;
        Color borderColor{118, 118, 118};
        const char* footerImage = nullptr;  // resource path of the footer picture
        const char* footer = "Press F1 for more help.";
        bool showHeader = true;
        bool showShortCut = true;
        std::vector<LinkedActionListDef> linkedActionLists;
        std::vector<ScreenTipItemDef> screenTips;
    };

    struct Item {
        ScreenTipItemDef def;
        Action* action = nullptr;
    };
    struct LinkedActionList {
        ActionManager* actionList = nullptr;
        std::string caption;
    };

    ScreenTipsManager(Form& form, const Def& def);
    // Without a form (tests of the lookup alone): no pop-up is ever shown.
    explicit ScreenTipsManager(const Def& def);
    ~ScreenTipsManager() override;

    void Loaded(Form& form) override;
    // Binds the items to their commands and builds the command-name map.
    void Resolve(const std::function<Action*(std::string_view)>& findAction,
                 const std::function<ActionManager*(std::string_view)>& findList = {});

    const Def& GetDef() const { return def_; }
    const std::vector<Item>& Items() const { return items_; }
    const std::vector<LinkedActionList>& LinkedActionLists() const { return linked_; }
    // The keys of the command-name map in their sorted order.
    std::vector<std::string> CommandNames() const;
    // The item tied to the command of this name, compared without regard to case; null when none.
    const Item* FindItem(std::string_view commandName) const;
    // What the tip of a command shows, or nothing when the command has no tip.
    std::optional<ScreenTipContent> TipFor(const Action* action) const;

    // The show-hint request for a control under the pointer, with the command it shows (or none).
    // A command with a tip gets it on screen and the plain hint text is emptied; otherwise the text
    // is left as it is. Returns whether a tip is shown.
    bool ShowHint(Gtk::Widget& control, const Action* action, std::string& hintText);
    void HideTip();

    // The pop-up, once a tip has been shown; for tests.
    ScreenTipPopup* Popup() const;

private:
    struct CaseLess {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    Def def_;
    Form* form_ = nullptr;
    std::vector<Item> items_;
    std::vector<LinkedActionList> linked_;
    std::map<std::string, std::size_t, CaseLess> byCommand_;
    std::unique_ptr<ScreenTipPopup> popup_;
    const Action* shownFor_ = nullptr;  // the command whose tip is on screen
    sigc::connection activeChanged_;
    // Whoever outlives the manager and asks it for hints checks this first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The tip header: "Cut", or "Cut (Ctrl+X)" when the shortcut is to be shown and there is one.
std::string ScreenTipHeader(std::string_view header, std::string_view shortCutText);

} // namespace platform
