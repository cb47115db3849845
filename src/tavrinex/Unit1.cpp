#include "Unit1.h"

#include "platform/ProgramPath.h"

TForm1* Form1 = nullptr;

namespace {
const TForm1::PublishedMethod kMethods[] = {
    PUBLISH_METHOD(TForm1, web1Execute),
    PUBLISH_METHOD(TForm1, domuExecute),
    PUBLISH_METHOD(TForm1, Action1Execute),
    PUBLISH_METHOD(TForm1, FormCreate),
};
const TForm1::PublishedField kFields[] = {
    PUBLISH_FIELD(TForm1, WebBrowser1),
};

std::string PageBesideProgram(const char* page)
{
    return platform::ProgramDirectory(Application->ExeName()) + page;
}
} // namespace

std::span<const TForm1::PublishedMethod> TForm1::Methods() const { return kMethods; }
std::span<const TForm1::PublishedField> TForm1::Fields() const { return kFields; }

void TForm1::web1Execute(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }

void TForm1::domuExecute(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }

void TForm1::Action1Execute(Object*) { WebBrowser1->Navigate(PageBesideProgram("doporucit.html")); }

void TForm1::FormCreate(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }
