/*
 * Holds the screen-tip items of a form, indexed by the names of the actions they describe, and
 * shows them through one pop-up made on first use. Loaded ties each item to its action, hides the
 * tip when the window's active state changes, and routes the ribbon application button's hint
 * requests to ShowHint. ShowHint builds the content through TipFor, leaves a tip already showing
 * for the same action alone, and otherwise opens it under the control or under an optional offset
 * control.
 */
#include "ScreenTipsManager.h"

#include "Action.h"
#include "ActionManager.h"
#include "Form.h"
#include "Ribbon.h"
#include "ScreenTipPopup.h"
#include "ShortCut.h"

#include <gtkmm/widget.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

// Depth-first search of the window for the control of that name.
Gtk::Widget* FindControl(Gtk::Widget& root, std::string_view name)
{
    // The first widget whose name matches exactly is returned, in depth-first pre-order, root
    // first.
    if (std::string_view(root.get_name().raw()) == name)
        return &root;
    for (auto* child = root.get_first_child(); child; child = child->get_next_sibling())
        if (auto* found = FindControl(*child, name))
            return found;
    return nullptr;
}

} // namespace

bool ScreenTipsManager::CaseLess::operator()(std::string_view a, std::string_view b) const
{
    // Compares byte by byte after tolower, so "FileOpen" and "fileopen" are neither less than the
    // other, and a prefix sorts before the longer name.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
        return std::tolower(x) < std::tolower(y);
    });
}

std::string ScreenTipHeader(std::string_view header, std::string_view shortCutText)
{
    // ("Paste", "Ctrl+V") gives "Paste (Ctrl+V)"; with an empty shortcut text, the header stays as
    // it is.
    std::string text(header);
    if (!shortCutText.empty())
        text.append(" (").append(shortCutText).append(")");
    return text;
}

ScreenTipsManager::ScreenTipsManager(const Def& def) : Object(def.name), def_(def)
{
    items_.reserve(def_.screenTips.size());
    for (const auto& item : def_.screenTips)
        items_.push_back({item, nullptr});
}

// Only this constructor sets form_; without it ShowHint never opens a tip.
ScreenTipsManager::ScreenTipsManager(Form& form, const Def& def) : ScreenTipsManager(def) { form_ = &form; }

ScreenTipsManager::~ScreenTipsManager()
{
    // Cut so the window's signal cannot call HideTip on a destroyed manager.
    activeChanged_.disconnect();
}

void ScreenTipsManager::Loaded(Form& form)
{
    Resolve([&](std::string_view name) { return form.FindComponentAs<Action>(name); },
            [&](std::string_view name) { return form.FindComponentAs<ActionManager>(name); });
    // Activating or deactivating the application takes a tip off the screen.
    activeChanged_ = form.Window().property_is_active().signal_changed().connect([this] { HideTip(); });
    // A ribbon's application button has hint display on; its requests come here.
    for (const auto& c : form.Components())
        if (auto* ribbon = dynamic_cast<Ribbon*>(c.get()))
            ribbon->SetAppButtonShowHint([this, alive = std::weak_ptr<bool>(alive_)](
                                             Gtk::Widget& control, const Action* action, std::string& hintText) {
                return !alive.expired() && ShowHint(control, action, hintText);
            });
}

void ScreenTipsManager::Resolve(const std::function<Action*(std::string_view)>& findAction,
                                const std::function<ActionManager*(std::string_view)>& findList)
{
    // Rebuilt from scratch, so calling Resolve again replaces every earlier binding.
    byCommand_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) {
        auto& item = items_[i];
        item.action = item.def.action ? findAction(item.def.action) : nullptr;
        // Items whose command does not exist stay in the list, tied to nothing.
        if (item.action)
            byCommand_.emplace(item.action->Name(), i);
    }
    linked_.clear();
    for (const auto& entry : def_.linkedActionLists)
        linked_.push_back({entry.actionList && findList ? findList(entry.actionList) : nullptr, entry.caption});
}

std::vector<std::string> ScreenTipsManager::CommandNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, index] : byCommand_)
        names.push_back(name);
    return names;
}

const ScreenTipsManager::Item* ScreenTipsManager::FindItem(std::string_view commandName) const
{
    // Copies the name into a std::string for the lookup.
    auto it = byCommand_.find(std::string(commandName));
    return it == byCommand_.end() ? nullptr : &items_[it->second];
}

std::optional<ScreenTipContent> ScreenTipsManager::TipFor(const Action* action) const
{
    if (!action)
        return std::nullopt;
    const Item* item = FindItem(action->Name());
    if (!item)
        return std::nullopt;
    ScreenTipContent tip;
    // The header is built only when enabled, and the shortcut text is appended only when
    // showShortCut is set as well.
    if (def_.showHeader)
        tip.header = ScreenTipHeader(item->def.header,
                                     def_.showShortCut ? ShortCutToText(action->GetShortCut()) : std::string());
    for (const char* line : item->def.description)
        tip.description.emplace_back(line);
    tip.footer = def_.footer;
    tip.footerImage = def_.footerImage;
    return tip;
}

bool ScreenTipsManager::ShowHint(Gtk::Widget& control, const Action* action, std::string& hintText)
{
    auto tip = TipFor(action);
    if (!tip)
        return false;
    // hintText is cleared only when a tip exists, so the caller shows no plain hint alongside it.
    // When there is no tip, hintText is left untouched.
    hintText.clear();
    if (!form_)
        return false;
    // Returns early without restarting the 20-second timer.
    if (popup_ && popup_->Shown() && shownFor_ == action)
        return true;
    if (!popup_) {
        ScreenTipPopup::Look look{def_.gradientStartColor, def_.gradientEndColor, def_.borderColor,
                                  def_.borderStyle == BorderStyle::Rounded ? def_.cornerSize / 2.0 : 0.0};
        popup_ = std::make_unique<ScreenTipPopup>(*form_->Window().get_child(), look);
    }
    // Looked up on every show, so a control added or renamed later is still found.
    Gtk::Widget* below = def_.displayOffsetControl ? FindControl(form_->Window(), def_.displayOffsetControl) : nullptr;
    popup_->Show(control, below, def_.displayOffsetX, def_.displayOffsetY, *tip);
    shownFor_ = action;
    return true;
}

void ScreenTipsManager::HideTip()
{
    if (popup_)
        popup_->Hide();
}

ScreenTipPopup* ScreenTipsManager::Popup() const { return popup_.get(); }

} // namespace platform
