/*
 * Names an error's class: ours by their own name, std::bad_alloc as EOutOfMemory, any other as
 * Exception.
 */
#include "Exceptions.h"

#include <new>

namespace platform {

std::string ErrorClassName(const std::exception& e)
{
    if (auto* ours = dynamic_cast<const Exception*>(&e))
        return ours->ClassName();
    if (dynamic_cast<const std::bad_alloc*>(&e))
        return "EOutOfMemory";
    return "Exception";
}

} // namespace platform
