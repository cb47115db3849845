#pragma once
// The accessible tree of the test process, read over AT-SPI as a screen reader reads it.
#include <set>
#include <string>
#include <vector>

namespace test {

struct AccessibleNode {
    int depth = 0;
    std::string role, name;
    std::set<std::string> states;  // "visible", "sensitive", "focusable", "focused", "selected", "checked", "pressed"
    bool Has(const std::string& state) const { return states.count(state) > 0; }
};

// The whole tree of this process, every window included. The main loop runs meanwhile, as the
// answers come from it.
std::vector<AccessibleNode> AccessibleTree();

// Nodes a person acts on (buttons, tabs, menu entries, list rows, check boxes...) whose name is
// empty or a toolkit type name; one "role 'name'" line each.
std::vector<std::string> UnnamedControls(const std::vector<AccessibleNode>& tree);

// The tree as text, one node a line, indented by depth.
std::string Describe(const std::vector<AccessibleNode>& tree);

// The first node of that role and name, or null.
const AccessibleNode* FindNode(const std::vector<AccessibleNode>& tree, const std::string& role, const std::string& name);

} // namespace test
