// The main program's start-up, unchanged, on a machine where the web view cannot be created:
// the scripted check drives it to see the last-resort report and the exit code.
#include "tavrinex/Unit1.h"

#include "platform/BrowserEngine.h"
#include "platform/Exceptions.h"

int main()
{
    platform::SetBrowserEngineFactory([]() -> std::unique_ptr<platform::BrowserEngine> {
        throw platform::EOleSysError("Class not registered", static_cast<std::int32_t>(0x80040154u));
    });
    platform::Application app("example.velkor.Tavrinex");
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Tavrinex 2.1");
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
