/*
 * Helpers for driving GTK from tests: running the default main context for a time or until a
 * condition holds, depth-first widget searches, recording message boxes, and running external
 * commands. Pump and PumpUntil drain every pending event, then sleep 2 ms between rounds.
 * FindWidget, FindByName and FindButton all build on FindAll and take its first match in
 * pre-order.
 */
#include "support/GuiTest.h"

#include <glibmm/main.h>
#include <glibmm/spawn.h>
#include <gtkmm/label.h>

#include <chrono>
#include <thread>

namespace test {

void Pump(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    auto ctx = Glib::MainContext::get_default();
    while (std::chrono::steady_clock::now() < end) {
        while (ctx->pending())
            ctx->iteration(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMilliseconds);
    auto ctx = Glib::MainContext::get_default();
    // The condition is checked before each round, so one already true returns at once without
    // pumping, and the deadline is only checked while it is false.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        while (ctx->pending())
            ctx->iteration(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<Gtk::Widget*> FindAll(Gtk::Widget& root, const std::function<bool(Gtk::Widget&)>& match)
{
    std::vector<Gtk::Widget*> found;
    // Held in a std::function so the lambda can call itself; visits a widget before its children,
    // and the children in sibling order.
    std::function<void(Gtk::Widget&)> walk = [&](Gtk::Widget& w) {
        if (match(w))
            found.push_back(&w);
        for (auto* c = w.get_first_child(); c; c = c->get_next_sibling())
            walk(*c);
    };
    walk(root);
    return found;
}

Gtk::Widget* FindWidget(Gtk::Widget& root, const std::function<bool(Gtk::Widget&)>& match)
{
    auto all = FindAll(root, match);
    return all.empty() ? nullptr : all.front();
}

Gtk::Widget* FindByName(Gtk::Widget& root, const std::string& name)
{
    return FindWidget(root, [&](Gtk::Widget& w) { return std::string(w.get_name()) == name; });
}

namespace {
std::string StripMnemonic(std::string s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A lone underscore is dropped and a doubled one kept once: "_Open" gives "Open", "a__b"
        // gives "a_b".
        if (s[i] == '_' && i + 1 < s.size() && s[i + 1] != '_')
            continue;
        out += s[i];
    }
    return out;
}
} // namespace

Gtk::Button* FindButton(Gtk::Widget& root, const std::string& label)
{
    return dynamic_cast<Gtk::Button*>(FindWidget(root, [&](Gtk::Widget& w) {
        auto* b = dynamic_cast<Gtk::Button*>(&w);
        if (!b)
            return false;
        if (StripMnemonic(b->get_label()) == label)
            return true;
        // A button also matches when any label inside it carries the text, as with a button whose
        // child is a box.
        return FindWidget(w, [&](Gtk::Widget& inner) {
                   auto* l = dynamic_cast<Gtk::Label*>(&inner);
                   return l && StripMnemonic(l->get_label()) == label;
               }) != nullptr;
    }));
}

RecordBoxes::RecordBoxes()
{
    App().SetMessageBox([this](const std::string& title, const std::string& text) { boxes.push_back({title, text}); });
}

// Sets the message-box callback back to null on destruction.
RecordBoxes::~RecordBoxes() { App().SetMessageBox(nullptr); }

int RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv, std::string* output,
               int timeoutSeconds)
{
    // The command becomes "timeout N env VAR=value... argv", so each extraEnv entry is set for the
    // child and the whole run is cut off after timeoutSeconds.
    std::vector<std::string> cmd = {"timeout", std::to_string(timeoutSeconds), "env"};
    cmd.insert(cmd.end(), extraEnv.begin(), extraEnv.end());
    cmd.insert(cmd.end(), argv.begin(), argv.end());
    std::string out, err;
    int status = 0;
    Glib::spawn_sync("", cmd, Glib::SpawnFlags::SEARCH_PATH, {}, &out, &err, &status);
    // Stdout then stderr, concatenated, not interleaved.
    if (output)
        *output = out + err;
    // The exit code on a normal exit, otherwise 128 plus the signal number, so a child killed by
    // signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace test
