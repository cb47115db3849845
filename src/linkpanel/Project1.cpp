/*
 * Program entry: initializes the application, creates the TForm1 main form and runs its loop until
 * exit.
 */
#include "Unit1.h"

int main()
{
    platform::Application app("example.velkor.LinkPanel");
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Velkor Software");
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
