/*
 * Defines the link panel form's behaviour. Each click handler opens one fixed web address through
 * platform::ShellOpen. The published method and field tables expose the handlers and component
 * pointers by name, so the platform layer can bind them to the stored layout.
 */
#include "Unit1.h"

#include "Hosts.h"
#include "Opener.h"

TForm1* Form1 = nullptr;

namespace {
const TForm1::PublishedMethod kMethods[] = {
    PUBLISH_METHOD(TForm1, Image1Click),  PUBLISH_METHOD(TForm1, Button1Click), PUBLISH_METHOD(TForm1, Button2Click),
    PUBLISH_METHOD(TForm1, Button4Click), PUBLISH_METHOD(TForm1, Button3Click),
};
const TForm1::PublishedField kFields[] = {
    PUBLISH_FIELD(TForm1, Image1),  PUBLISH_FIELD(TForm1, Button1), PUBLISH_FIELD(TForm1, Button2),
    PUBLISH_FIELD(TForm1, Button3), PUBLISH_FIELD(TForm1, Button4),
};

// The addresses are constants of the program: scheme, host and path, with no "/" after them.
constexpr char kMakerHome[] = "http://" MakerHomeHost;
constexpr char kBrindola[] = "http://" BrindolaHost;
constexpr char kProductSite[] = "http://" ProductSiteHost;
// Same host as kMakerHome with a path added after it.
constexpr char kOrvessa[] = "http://" MakerHomeHost "/css";
} // namespace

std::span<const TForm1::PublishedMethod> TForm1::Methods() const { return kMethods; }
std::span<const TForm1::PublishedField> TForm1::Fields() const { return kFields; }

// The banner picture and the first button open the same address.
void TForm1::Image1Click(Object*) { platform::ShellOpen(kMakerHome); }

void TForm1::Button1Click(Object*) { platform::ShellOpen(kMakerHome); }

void TForm1::Button2Click(Object*) { platform::ShellOpen(kBrindola); }

void TForm1::Button4Click(Object*) { platform::ShellOpen(kOrvessa); }

void TForm1::Button3Click(Object*) { platform::ShellOpen(kProductSite); }
