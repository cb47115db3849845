// The main program's start-up, unchanged, on a machine where the web view cannot be created:
// the scripted check drives it to see the last-resort report and the exit code. With
// TAVRINEX_TEST_GLIB_ERROR set, the failure is the toolkit's own error type instead of ours.
#include "tavrinex/Unit1.h"

#include "BrowserEngine.h"
#include "Exceptions.h"

#include <gio/gio.h>
#include <glibmm/error.h>

#include <cstdlib>

int main()
{
    platform::SetBrowserEngineFactory([]() -> std::unique_ptr<platform::BrowserEngine> {
        if (std::getenv("TAVRINEX_TEST_GLIB_ERROR"))
            throw Glib::Error(G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED, "Web process could not start");
        throw platform::EOleSysError("Class not registered", static_cast<std::int32_t>(0x80040154u));
    });
    platform::Application app("example.velkor.Tavrinex");
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Tavrinex 2.1");
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
