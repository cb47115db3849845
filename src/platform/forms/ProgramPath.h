#pragma once
// Where the running program file lies, and the pages beside it.
#include <string>
#include <string_view>

namespace platform {

// Full real path of the running program file (/proc/self/exe); empty if the system will not say.
std::string ProgramFilePath();

// The path up to and including its last '/'; empty when there is none.
std::string ProgramDirectory(std::string_view programFilePath);

// The page's path beside the given program file: directory plus file name, nothing normalised.
std::string LocalPagePath(std::string_view programFilePath, std::string_view pageFileName);

} // namespace platform
