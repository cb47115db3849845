/*
 * Starts the program: builds the application, creates the main form into Form1 and runs until the
 * program exits.
 */
#include "Unit1.h"

int main()
{
    platform::Application app("example.velkor.Tavrinex");
    Application->Initialize();
    Application->MainFormOnTaskBar = true;
    Application->SetTitle("Tavrinex 2.1");
    Application->CreateForm<TForm1>(Form1);
    return Application->Run();
}
