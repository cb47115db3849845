/*
 * Every fake appends each request to one process-wide list, and the single pending failure is
 * shared too: whichever request comes next on any fake records itself and then throws EOleSysError
 * with that message. last points at the newest live fake, and UseFakeBrowser swaps the engine
 * factory in and restores the previous one when destroyed.
 */
#include "support/FakeBrowser.h"

#include "Exceptions.h"

namespace test {
namespace {
std::optional<std::string> failure;
FakeBrowser* last = nullptr;
} // namespace

FakeBrowser::FakeBrowser()
{
    // Focusable so tests can grab the focus into the view.
    box_.set_focusable(true);
    box_.set_name("FakeBrowserView");
    last = this;
}

FakeBrowser::~FakeBrowser()
{
    // Cleared only if no newer fake has replaced it.
    if (last == this)
        last = nullptr;
}

std::vector<std::string>& FakeBrowser::Calls()
{
    static std::vector<std::string> calls;
    return calls;
}

void FakeBrowser::FailNext(const std::string& message) { failure = message; }
FakeBrowser* FakeBrowser::Last() { return last; }

void FakeBrowser::Record(std::string call)
{
    // Recorded before the failure check, so a failed Print still shows in Calls.
    Calls().push_back(std::move(call));
    if (failure) {
        auto message = *failure;
        // Reset before throwing, so only one request fails.
        failure.reset();
        throw platform::EOleSysError(message, static_cast<std::int32_t>(0x80004005u));
    }
}

void FakeBrowser::LoadUri(const std::string& uri) { Record("LoadUri " + uri); }
void FakeBrowser::GoBack() { Record("GoBack"); }
void FakeBrowser::GoForward() { Record("GoForward"); }
void FakeBrowser::Reload() { Record("Reload"); }
void FakeBrowser::StopLoading() { Record("StopLoading"); }
void FakeBrowser::SetOffline(bool offline) { Record(std::string("SetOffline ") + (offline ? "1" : "0")); }
void FakeBrowser::Print(Gtk::Window&) { Record("Print"); }

UseFakeBrowser::UseFakeBrowser()
    : previous_(platform::SetBrowserEngineFactory([] { return std::make_unique<FakeBrowser>(); }))
{
}

UseFakeBrowser::~UseFakeBrowser() { platform::SetBrowserEngineFactory(previous_); }

} // namespace test
