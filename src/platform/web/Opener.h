#pragma once
// Hands a web address to the desktop's default web browser, as the shell's "open" does:
// nothing waits for the browser and nothing reads the outcome.
#include <functional>
#include <string>

namespace platform {

using OpenerFn = std::function<void(const std::string& address)>;

// Opens the address in the default browser and returns at once. A failure (no browser
// registered, a browser that will not start) is the desktop's business and shows nothing here.
void ShellOpen(const std::string& address);

// Replaces what ShellOpen does (tests record the addresses); an empty function brings back the
// desktop's opener. Returns the one replaced.
OpenerFn SetOpener(OpenerFn opener);

// The desktop's opener itself: GIO's default handler for the address's scheme.
void DesktopOpen(const std::string& address);

} // namespace platform
