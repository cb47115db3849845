/*
 * Builds a form's actions from its definition. Once the form has loaded, it resolves action bar
 * entries by name across all of the form's managers, binds handlers and the image list, and
 * installs a key check on the window. Shortcut dispatch walks the managers in order and runs the
 * first enabled matching action; an action that refuses lets the next manager try. MnemonicCaption
 * prepares captions for GTK labels.
 */
#include "ActionManager.h"

#include "Exceptions.h"
#include "Form.h"
#include "ImageList.h"

#include <glib.h>
#include <gtkmm/eventcontrollerkey.h>

namespace platform {

ActionManager::ActionManager(const Def& def) : Object(def.name), def_(def), styleName_(def.styleName)
{
    // Actions are created in definition order, so when names or shortcuts repeat, FindAction and
    // FindShortCut return the first one.
    for (const auto& a : def_.actions)
        actions_.push_back(CreateAction(*this, a));
}

ActionManager::ActionManager(Form& form, const Def& def) : ActionManager(def) { owner_ = &form; }

Action* ActionManager::FindAction(std::string_view name) const
{
    for (const auto& a : actions_)
        if (a->Name() == name)
            return a.get();
    return nullptr;
}

void ActionManager::Resolve(std::span<ActionManager* const> managers, ImageList* images)
{
    images_ = images;
    // Clearing first lets Resolve run again without doubling the bars.
    bars_.clear();
    for (const auto& barDef : def_.actionBars) {
        ActionBarElement bar;
        bar.actionBar = barDef.actionBar ? barDef.actionBar : "";
        for (const auto& itemDef : barDef.items) {
            // A separator becomes a default entry whose action is null.
            if (!itemDef.action) {  // a separator
                bar.items.push_back({});
                continue;
            }
            Action* action = nullptr;
            // Managers are searched in the given order, so an action name present in two managers
            // resolves to the earlier one.
            for (auto* m : managers)
                if ((action = m->FindAction(itemDef.action)))
                    break;
            if (!action)
                throw Exception(std::string("Action ") + itemDef.action + " not found");
            // The entry's own caption overrides the action's, while the image index and shortcut
            // always come from the entry.
            bar.items.push_back({action, itemDef.caption ? itemDef.caption : action->Caption(), itemDef.accessKey,
                                 itemDef.imageIndex, itemDef.shortCut, itemDef.style});
        }
        bars_.push_back(std::move(bar));
    }
}

void ActionManager::Loaded(Form& form)
{
    std::vector<ActionManager*> managers;
    // Managers are collected in the form's component order, which becomes both the lookup order
    // and the shortcut order.
    for (const auto& c : form.Components())
        if (auto* m = dynamic_cast<ActionManager*>(c.get()))
            managers.push_back(m);
    auto* images = form.FindComponentAs<ImageList>(def_.images ? def_.images : "");
    Resolve(managers, images);
    for (const auto& a : actions_)
        if (a->Def().onExecute)
            a->SetOnExecute(form.FindMethod(a->Def().onExecute));
    // Only the first manager installs the check, and that check carries every manager, so the
    // window holds one check for all of them.
    if (managers.front() == this)
        InstallShortCutCheck(form, std::move(managers));
}

void ActionManager::InstallShortCutCheck(Form& form, std::vector<ActionManager*> managers)
{
    // Bubble phase: the focused control, the web view included, sees the key first and may take it.
    auto keys = Gtk::EventControllerKey::create();
    keys->set_propagation_phase(Gtk::PropagationPhase::BUBBLE);
    // A raw pointer avoids a cycle: the lambda is stored in the controller's own signal, and the
    // window keeps the controller.
    auto* controller = keys.get();  // the window owns it, and with it this handler
    keys->signal_key_pressed().connect(
        [controller, managers = std::move(managers)](guint, guint, Gdk::ModifierType) {
            auto event = controller->get_current_event();
            // Returning true stops the key from going further only when an action ran.
            return event && RunShortCut(managers, const_cast<GdkEvent*>(event->gobj()));
        },
        false);
    form.Window().add_controller(keys);
}

ActionBarElement* ActionManager::BarElement(std::string_view barName)
{
    for (auto& b : bars_)
        if (b.actionBar == barName)
            return &b;
    return nullptr;
}

Action* ActionManager::FindShortCut(const ShortCut& key) const
{
    return FindShortCut([&key](const ShortCut& s) { return s == key; });
}

Action* ActionManager::FindShortCut(const std::function<bool(const ShortCut&)>& matches) const
{
    // An empty shortcut never matches, so an action without one cannot be run by a key.
    for (const auto& a : actions_)
        if (!a->GetShortCut().Empty() && matches(a->GetShortCut()))
            return a.get();
    return nullptr;
}

namespace {
bool RunFirstMatch(std::span<ActionManager* const> managers, const std::function<bool(const ShortCut&)>& matches)
{
    for (auto* m : managers)
        if (Action* a = m->FindShortCut(matches); a && a->Run())
            return true;
    return false;
}
} // namespace

bool RunShortCut(std::span<ActionManager* const> managers, const ShortCut& key)
{
    // An empty key is refused before any manager is searched.
    return !key.Empty() && RunFirstMatch(managers, [&key](const ShortCut& s) { return s == key; });
}

bool RunShortCut(std::span<ActionManager* const> managers, GdkEvent* keyEvent)
{
    // Exact matches are tried across all managers before partial ones.
    for (const auto wanted : {GDK_KEY_MATCH_EXACT, GDK_KEY_MATCH_PARTIAL}) {
        bool matched = false;
        const bool ran = RunFirstMatch(managers, [&](const ShortCut& s) {
            // matched records any match, even for an action that then refused to run, so a key
            // found exactly is never retried as a partial match.
            const bool m = MatchShortCut(keyEvent, s) == wanted;
            matched = matched || m;
            return m;
        });
        // A key that matched on the active layout is not tried again on another.
        if (ran || matched)
            return ran;
    }
    return false;
}

std::string MnemonicCaption(std::string_view caption, std::string_view accessKey)
{
    std::string out;
    // With no access key there is nothing to mark, but underscores are still doubled.
    bool marked = accessKey.empty();
    // Case folding lets "j" mark "J", and only the first folded match gets the underscore: "Save"
    // with "a" gives "S_ave".
    gchar* keyFolded = marked ? nullptr : g_utf8_casefold(accessKey.data(), static_cast<gssize>(accessKey.size()));
    for (const char* p = caption.data(); p < caption.data() + caption.size();) {
        // Stepping one UTF-8 character at a time lets a multi-byte letter such as ý be the key.
        // When there is no next character, the current one runs to the end.
        const char* next = g_utf8_find_next_char(p, caption.data() + caption.size());
        if (!next)
            next = caption.data() + caption.size();
        std::string ch(p, next);
        if (!marked) {
            gchar* folded = g_utf8_casefold(ch.c_str(), -1);
            if (g_strcmp0(folded, keyFolded) == 0) {
                out += '_';
                marked = true;
            }
            g_free(folded);
        }
        // A literal underscore is doubled so GTK shows it instead of taking it as a mnemonic mark:
        // "a_b" gives "a__b".
        out += ch == "_" ? "__" : ch;
        p = next;
    }
    g_free(keyFolded);
    return out;
}

} // namespace platform
