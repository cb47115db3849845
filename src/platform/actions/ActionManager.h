#pragma once
// An action manager: a list of actions, the image list that gives them pictures, and the
// action bars — ordered lists of client entries, some of them bound to a bar that shows them.
#include "Action.h"
#include "Layout.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

typedef struct _GdkEvent GdkEvent;

namespace platform {

class ImageList;

enum class CommandStyle { Button, CheckBox };

struct ClientItemDef {
    const char* action = nullptr;  // null: a separator
    const char* caption = nullptr;  // own caption; null takes the action's
    const char* accessKey = "";
    int imageIndex = -1;
    ShortCut shortCut{};  // display text only
    CommandStyle style = CommandStyle::Button;
};

struct ActionBarDef {
    const char* actionBar = nullptr;  // name of the bar that shows the entries, or none
    std::vector<ClientItemDef> items;
};

// An entry as the window uses it, with its action resolved and its caption filled in.
struct ActionClientItem {
    Action* action = nullptr;  // null: a separator
    std::string caption;
    std::string accessKey;
    int imageIndex = -1;
    ShortCut shortCut;
    CommandStyle style = CommandStyle::Button;
};

struct ActionBarElement {
    std::string actionBar;  // empty when bound to nothing
    std::vector<ActionClientItem> items;
    bool changesAllowed = true;  // whether the customize window may drop entries on the bar
};

class ActionManager : public Object {
public:
    struct Def {
        const char* name;
        const char* styleName;
        const char* images;  // the image list for all four picture properties
        std::vector<ActionDef> actions;
        std::vector<ActionBarDef> actionBars;
    };

    // The form owns the manager; without one (tests of pure logic) names resolve among `peers`.
    ActionManager(Form& form, const Def& def);
    explicit ActionManager(const Def& def);

    void Loaded(Form& form) override;
    // Resolves entries and images against the given managers and image lists, binding no handlers.
    void Resolve(std::span<ActionManager* const> managers, ImageList* images);

    Form* Owner() const { return owner_; }
    const std::string& StyleName() const { return styleName_; }
    ImageList* Images() const { return images_; }
    const std::vector<std::unique_ptr<Action>>& Actions() const { return actions_; }
    Action* FindAction(std::string_view name) const;
    Object* FindOwned(std::string_view name) const override { return FindAction(name); }
    std::vector<ActionBarElement>& ActionBars() { return bars_; }
    const std::vector<ActionBarElement>& ActionBars() const { return bars_; }
    ActionBarElement* BarElement(std::string_view barName);

    // The first action of this list whose shortcut matches, if any.
    Action* FindShortCut(const ShortCut& key) const;
    Action* FindShortCut(const std::function<bool(const ShortCut&)>& matches) const;

private:
    static void InstallShortCutCheck(Form& form, std::vector<ActionManager*> managers);

    Def def_;
    Form* owner_ = nullptr;
    std::string styleName_;
    ImageList* images_ = nullptr;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<ActionBarElement> bars_;
};

// The window's shortcut check: managers in creation order, within each the first matching action;
// the key is consumed only when that action ran, else the next manager is tried.
bool RunShortCut(std::span<ActionManager* const> managers, const ShortCut& key);
// The same check for a key event as GTK matches shortcuts: a key that gives the shortcut's key value on
// the active layout first; failing that, one that gives it on another layout (a Latin letter typed on a
// Cyrillic layout, for instance).
bool RunShortCut(std::span<ActionManager* const> managers, GdkEvent* keyEvent);

// A caption with its access key marked for a GTK label: "Výjmout", "j" -> "Vý_jmout".
std::string MnemonicCaption(std::string_view caption, std::string_view accessKey);

} // namespace platform
