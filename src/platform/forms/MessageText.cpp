/*
 * Builds the error boxes' texts from plain strings: ErrorBoxText adds a closing full stop,
 * OleErrorMessage picks the first non-empty of two trimmed texts before a hex code, and
 * LastResortText puts a class name above ErrorBoxText's result.
 */
#include "MessageText.h"

#include <cstdio>

namespace platform {

std::string ErrorBoxText(std::string_view message)
{
    std::string text(message);
    // In UTF-8 the last byte of a character sorts the same way against '.' as the character itself.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.'))
        text += '.';
    return text;
}

namespace {
std::string TrimTail(std::string_view s)
{
    while (!s.empty()) {
        const auto c = static_cast<unsigned char>(s.back());
        // Cuts spaces, control bytes, DEL and full stops from the end, so a text made only of such
        // bytes becomes empty and the next source is used.
        if (c <= ' ' || c == '.' || c == 0x7f)
            s.remove_suffix(1);
        else
            break;
    }
    return std::string(s);
}
} // namespace

std::string OleErrorMessage(std::string_view description, std::string_view systemText, std::int32_t code)
{
    if (auto d = TrimTail(description); !d.empty())
        return d;
    if (auto s = TrimTail(systemText); !s.empty())
        return s;
    char buf[32];
    std::snprintf(buf, sizeof buf, "OLE error %.8X", static_cast<std::uint32_t>(code));
    return buf;
}

std::string LastResortText(std::string_view className, std::string_view message)
{
    std::string text = "Exception ";
    text += className;
    text += ".\n";
    text += ErrorBoxText(message);
    return text;
}

} // namespace platform
