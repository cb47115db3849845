#pragma once
// Texts of the error boxes, kept apart from GTK so they can be checked as plain rules.
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The default error box's text: the message, with a full stop only when its last character sorts after '.'.
std::string ErrorBoxText(std::string_view message);

// Message of a failing engine call: the engine's description, else the system text for the code,
// else "OLE error XXXXXXXX". Trailing blanks, control characters and full stops are cut from the first two.
std::string OleErrorMessage(std::string_view description, std::string_view systemText, std::int32_t code);

// The last-resort report: the error's class and its message.
std::string LastResortText(std::string_view className, std::string_view message);

} // namespace platform
