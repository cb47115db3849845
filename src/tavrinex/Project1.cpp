#include "Unit1.h"

platform::Application* Application = nullptr;

int main()
{
    platform::Application app("example.velkor.Tavrinex");
    Application = &app;
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Tavrinex 2.1");
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
