#pragma once
// Helpers for tests that build real windows on the test display.
#include "Application.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/widget.h>

#include <functional>
#include <string>
#include <vector>

namespace test {

// The one application object of a GUI test program (created by gui_main).
platform::Application& App();

// Runs the main loop for about this long.
void Pump(int milliseconds = 30);
// Runs the main loop until the condition holds or the time is up; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, int timeoutMilliseconds = 5000);

// Depth-first search of a widget tree.
Gtk::Widget* FindWidget(Gtk::Widget& root, const std::function<bool(Gtk::Widget&)>& match);
Gtk::Widget* FindByName(Gtk::Widget& root, const std::string& name);
// A button whose label (or a label inside it) reads exactly this text, access-key marks removed.
Gtk::Button* FindButton(Gtk::Widget& root, const std::string& label);
std::vector<Gtk::Widget*> FindAll(Gtk::Widget& root, const std::function<bool(Gtk::Widget&)>& match);

// Records the application's message boxes instead of showing them.
struct RecordedBox {
    std::string title, text;
};
class RecordBoxes {
public:
    RecordBoxes();
    ~RecordBoxes();
    std::vector<RecordedBox> boxes;
};

// Runs a command of a test program, returning its exit status; the environment adds to the current one.
int RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {},
               std::string* output = nullptr, int timeoutSeconds = 60);

} // namespace test
