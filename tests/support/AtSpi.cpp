/*
 * Reads this process's accessible tree by running a helper Python script with the process id,
 * parses its tab-separated output into AccessibleNode records, and answers queries over the parsed
 * vector. The script's answers come from this process's own main loop, so AccessibleTree runs the
 * script on a second thread and keeps pumping the default main context until that thread is done.
 * UnnamedControls, Describe and FindNode only read the vector they are given.
 */
#include "support/AtSpi.h"

#include "support/GuiTest.h"

#include <unistd.h>

#include <chrono>
#include <future>
#include <regex>
#include <sstream>

namespace test {

std::vector<AccessibleNode> AccessibleTree()
{
    std::string output;
    auto walk = std::async(std::launch::async, [&output] {
        return RunProcess({"/usr/bin/python3", SOURCE_DIR "/tests/support/atspi_tree.py", std::to_string(getpid())}, {},
                          &output, 60);
    });
    // The 70-second wait is longer than the 60-second limit given to RunProcess, so the limit on
    // the script normally ends the walk first; get() still waits for it either way.
    PumpUntil([&] { return walk.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 70000);
    const int status = walk.get();
    // A non-zero status fails the test, but whatever was captured, stderr included, is still
    // parsed.
    EXPECT_EQ(status, 0) << output;

    std::vector<AccessibleNode> tree;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');)
            fields.push_back(field);
        // Lines with fewer than three fields or no leading digit are skipped, such as stderr text;
        // "2\tpush button\tOK\tvisible,focusable" gives depth 2, role "push button", name "OK" and
        // two states.
        if (fields.size() < 3 || fields[0].empty() || !std::isdigit(static_cast<unsigned char>(fields[0][0])))
            continue;
        AccessibleNode node;
        node.depth = std::stoi(fields[0]);
        node.role = fields[1];
        node.name = fields[2];
        if (fields.size() > 3) {
            std::istringstream states(fields[3]);
            for (std::string s; std::getline(states, s, ',');)
                node.states.insert(s);
        }
        tree.push_back(node);
    }
    return tree;
}

std::vector<std::string> UnnamedControls(const std::vector<AccessibleNode>& tree)
{
    static const std::set<std::string> actionable = {
        "push button", "toggle button", "page tab", "check box", "radio button", "menu item", "check menu item",
        "radio menu item", "list item", "link", "combo box", "spin button", "slider", "entry", "text",
    };
    // Matches the whole name only, so "GtkButton" and "gtkmm__GtkBox" count as type names and "Gtk
    // widget" does not.
    static const std::regex typeName("(gtkmm__)?(Gtk|Gdk|WebKit|G)[A-Z][A-Za-z0-9_]*");
    // Names the toolkit falls back on: its own words for the role.
    static const std::set<std::string> roleWords = {"Button", "Toggle button", "Tab", "Tab list", "Check box",
                                                    "Menu item", "List item", "Link", "Image"};
    std::vector<std::string> out;
    for (const auto& n : tree)
        if (actionable.count(n.role) && (n.name.empty() || std::regex_match(n.name, typeName) || roleWords.count(n.name)))
            out.push_back(n.role + " '" + n.name + "'");
    return out;
}

std::string Describe(const std::vector<AccessibleNode>& tree)
{
    std::string out;
    for (const auto& n : tree) {
        // Two spaces per level of depth, then the states in set order.
        out += std::string(2 * n.depth, ' ') + n.role + " '" + n.name + "'";
        for (const auto& s : n.states)
            out += " " + s;
        out += "\n";
    }
    return out;
}

const AccessibleNode* FindNode(const std::vector<AccessibleNode>& tree, const std::string& role, const std::string& name)
{
    // Returns the first match in tree order; the pointer stays valid only while the vector is
    // unchanged.
    for (const auto& n : tree)
        if (n.role == role && n.name == name)
            return &n;
    return nullptr;
}

} // namespace test
