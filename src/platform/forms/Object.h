#pragma once
// Base of every component that a form owns and a layout names.
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Form;

class Object {
public:
    explicit Object(std::string name) : name_(std::move(name)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return name_; }

    // Called once every component of the form exists, so references by name can be resolved.
    virtual void Loaded(Form&) {}

    // A component this one holds for the form under its own name (the actions of a manager).
    virtual Object* FindOwned(std::string_view) const { return nullptr; }

private:
    std::string name_;
};

// A handler method of a form bound to an event: it receives the object that raised the event.
using NotifyEvent = std::function<void(Object* sender)>;

// Runs a piece of event dispatch; an error escaping it goes to the application's error handler.
void Guard(const std::function<void()>& dispatch);

} // namespace platform
