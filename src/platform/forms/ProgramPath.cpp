/*
 * Reads the running program's path from the /proc/self/exe link and derives paths beside it by
 * cutting at the last '/'.
 */
#include "ProgramPath.h"

#include <unistd.h>

#include <vector>

namespace platform {

std::string ProgramFilePath()
{
    // No fixed limit: grow until the whole link fits.
    std::vector<char> buf(512);
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return {};
        // readlink silently truncates and adds no terminator, so only a length below the buffer's
        // proves the whole link fit; a result of 512 from 512 bytes retries with 1024.
        if (static_cast<std::size_t>(n) < buf.size())
            return std::string(buf.data(), static_cast<std::size_t>(n));
        buf.resize(buf.size() * 2);
    }
}

std::string ProgramDirectory(std::string_view programFilePath)
{
    const auto slash = programFilePath.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    return std::string(programFilePath.substr(0, slash + 1));
}

std::string LocalPagePath(std::string_view programFilePath, std::string_view pageFileName)
{
    return ProgramDirectory(programFilePath) + std::string(pageFileName);
}

} // namespace platform
