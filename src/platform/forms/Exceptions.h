#pragma once
// Error classes that handlers may raise; the application's guard shows them in the default error box.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    virtual const char* ClassName() const { return "Exception"; }
    std::string Message() const { return what(); }
};

// Silent: the guard drops it without a box.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
    const char* ClassName() const override { return "EAbort"; }
};

class EOleError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const override { return "EOleError"; }
};

// A failure code reported by the browser engine.
class EOleSysError : public EOleError {
public:
    EOleSysError(const std::string& message, std::int32_t code) : EOleError(message), code_(code) {}
    const char* ClassName() const override { return "EOleSysError"; }
    std::int32_t ErrorCode() const { return code_; }

private:
    std::int32_t code_;
};

class EOleException : public EOleSysError {
public:
    using EOleSysError::EOleSysError;
    const char* ClassName() const override { return "EOleException"; }
};

// Class name for any error, ours or the standard library's.
std::string ErrorClassName(const std::exception& e);

} // namespace platform
