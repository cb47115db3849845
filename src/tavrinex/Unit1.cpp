/*
 * Implements the main form's command handlers, each of which acts on WebBrowser1: moving back and
 * forward in history, refreshing, stopping, switching off-line, closing the form, and opening
 * either a fixed web address or a page in the program's own directory. The two name tables are
 * returned by the Methods and Fields overrides to the Form base, through which the stored layout
 * binds its components and events by name. Every handler dereferences WebBrowser1 without a check,
 * so the layout must have set it before any handler runs.
 */
#include "Unit1.h"

#include "Hosts.h"
#include "ProgramPath.h"

// Global main form, null until Project1 hands it to CreateForm; the end-to-end tests set and clear
// it themselves around each test.
TForm1* Form1 = nullptr;

namespace {
// Every handler declared in TForm1 is listed here once, each paired with its name by
// PUBLISH_METHOD, so the layout can attach any of them by name.
const TForm1::PublishedMethod kMethods[] = {
    PUBLISH_METHOD(TForm1, zpetExecute),        PUBLISH_METHOD(TForm1, akzualizovatExecute),
    PUBLISH_METHOD(TForm1, VpredExecute),       PUBLISH_METHOD(TForm1, stopExecute),
    PUBLISH_METHOD(TForm1, Stop2Execute),       PUBLISH_METHOD(TForm1, web1Execute),
    PUBLISH_METHOD(TForm1, web2Execute),        PUBLISH_METHOD(TForm1, web3Execute),
    PUBLISH_METHOD(TForm1, web4Execute),        PUBLISH_METHOD(TForm1, web5Execute),
    PUBLISH_METHOD(TForm1, web6Execute),        PUBLISH_METHOD(TForm1, domuExecute),
    PUBLISH_METHOD(TForm1, Action1Execute),     PUBLISH_METHOD(TForm1, Action2Execute),
    PUBLISH_METHOD(TForm1, Action4Execute),     PUBLISH_METHOD(TForm1, Action3Execute),
    PUBLISH_METHOD(TForm1, Action5Execute),     PUBLISH_METHOD(TForm1, AktualizaceExecute),
    PUBLISH_METHOD(TForm1, FormCreate),         PUBLISH_METHOD(TForm1, Ribbon1HelpButtonClick),
    PUBLISH_METHOD(TForm1, Action6Execute),     PUBLISH_METHOD(TForm1, Action7Execute),
};
// Every component pointer declared in TForm1 is listed here, so the layout can fill each one by
// name; a pointer not filled stays null.
const TForm1::PublishedField kFields[] = {
    PUBLISH_FIELD(TForm1, Ribbon1),
    PUBLISH_FIELD(TForm1, RibbonApplicationMenuBar1), PUBLISH_FIELD(TForm1, RibbonQuickAccessToolbar1),
    PUBLISH_FIELD(TForm1, RibbonPage1),     PUBLISH_FIELD(TForm1, RibbonPage3),
    PUBLISH_FIELD(TForm1, RibbonGroup2),    PUBLISH_FIELD(TForm1, RibbonGroup4),
    PUBLISH_FIELD(TForm1, RibbonGroup8),    PUBLISH_FIELD(TForm1, RibbonGroup3),
    PUBLISH_FIELD(TForm1, ActionManager1),  PUBLISH_FIELD(TForm1, ActionManager2),
    PUBLISH_FIELD(TForm1, ActionManager3),  PUBLISH_FIELD(TForm1, ImageList1),
    PUBLISH_FIELD(TForm1, ImageList2),      PUBLISH_FIELD(TForm1, ImageList3),
    PUBLISH_FIELD(TForm1, akzualizovat),    PUBLISH_FIELD(TForm1, Vpred),
    PUBLISH_FIELD(TForm1, stop),            PUBLISH_FIELD(TForm1, WebBrowser1),
    PUBLISH_FIELD(TForm1, web1),            PUBLISH_FIELD(TForm1, web2),
    PUBLISH_FIELD(TForm1, web3),            PUBLISH_FIELD(TForm1, web4),
    PUBLISH_FIELD(TForm1, web5),            PUBLISH_FIELD(TForm1, web6),
    PUBLISH_FIELD(TForm1, domu),            PUBLISH_FIELD(TForm1, EditCopy1),
    PUBLISH_FIELD(TForm1, EditPaste1),      PUBLISH_FIELD(TForm1, EditCut1),
    PUBLISH_FIELD(TForm1, PrintDlg1),       PUBLISH_FIELD(TForm1, Action1),
    PUBLISH_FIELD(TForm1, SearchFind1),     PUBLISH_FIELD(TForm1, SearchFindNext1),
    PUBLISH_FIELD(TForm1, Action2),         PUBLISH_FIELD(TForm1, Aktualizace),
    PUBLISH_FIELD(TForm1, Action3),         PUBLISH_FIELD(TForm1, Action4),
    PUBLISH_FIELD(TForm1, Action5),         PUBLISH_FIELD(TForm1, Action6),
    PUBLISH_FIELD(TForm1, Action7),
    PUBLISH_FIELD(TForm1, ScreenTipsManager1), PUBLISH_FIELD(TForm1, BalloonHint1),
};

// Appends the page name to the program directory with no separator of its own, so the directory
// string must already end in one. If the file is not there, navigation fails and the engine shows
// its error page, which is what the end-to-end setup waits for.
std::string PageBesideProgram(const char* page)
{
    return platform::ProgramDirectory(Application->ExeName()) + page;
}
} // namespace

// The static arrays convert to spans over all their entries, so the base sees the full tables for
// the whole run.
std::span<const TForm1::PublishedMethod> TForm1::Methods() const { return kMethods; }
std::span<const TForm1::PublishedField> TForm1::Fields() const { return kFields; }

void TForm1::zpetExecute(Object*) { WebBrowser1->GoBack(); }

void TForm1::akzualizovatExecute(Object*) { WebBrowser1->Refresh(); }

void TForm1::VpredExecute(Object*) { WebBrowser1->GoForward(); }

// Does the same as Stop2Execute: a load in progress ends as cancelled while the page on show
// stays, and with nothing loading the call passes quietly.
void TForm1::stopExecute(Object*) { WebBrowser1->Stop(); }

void TForm1::Stop2Execute(Object*) { WebBrowser1->Stop(); }

// Same target as domuExecute and FormCreate: index.html beside the executable.
void TForm1::web1Execute(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }

void TForm1::web2Execute(Object*) { WebBrowser1->Navigate("http://" ProductOnlineHost); }

void TForm1::web3Execute(Object*) { WebBrowser1->Navigate("http://" MakerHomeHost); }

void TForm1::web4Execute(Object*) { WebBrowser1->Navigate("http://" OrvessaHost); }

void TForm1::web5Execute(Object*) { WebBrowser1->Navigate("http://" MakerHomeHost "/help"); }

void TForm1::web6Execute(Object*)
{
    WebBrowser1->Navigate("http://" TipsHost "/index.php?option=com_alphacontent&section=13&cat=37&Itemid=130");
}

void TForm1::domuExecute(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }

void TForm1::Action1Execute(Object*) { WebBrowser1->Navigate(PageBesideProgram("doporucit.html")); }

// Each run switches the off-line state; the command shows the new state only once the browser has it.
void TForm1::Action2Execute(Object*)
{
    // The new state comes from the check mark rather than the browser. For example, unchecked
    // gives offline = true; the browser switches first and only then is the command checked.
    const bool offline = !Action2->Checked();
    WebBrowser1->SetOffline(offline);
    Action2->SetChecked(offline);
}

void TForm1::Action4Execute(Object*)
{
    WebBrowser1->Navigate("http://" HelpShopHost
                          "/index.php?page=shop.product_details&flypage=flypage&product_id=2&category_id=2"
                          "&manufacturer_id=0&option=com_supacart&Itemid=110");
}

void TForm1::Action3Execute(Object*) { WebBrowser1->Navigate("http://" HelpShopHost "/help/index.php?act=kb&code=cat&id=3"); }

void TForm1::Action5Execute(Object*) { WebBrowser1->Navigate("http://" HelpShopHost "/index.php?option=com_versions&catid=3"); }

void TForm1::AktualizaceExecute(Object*)
{
    WebBrowser1->Navigate("http://" MakerHomeHost "/index.php?option=com_versions&catid=3");
}

// Loads the start page as soon as the form is created.
void TForm1::FormCreate(Object*) { WebBrowser1->Navigate(PageBesideProgram("index.html")); }

void TForm1::Ribbon1HelpButtonClick(Object*)
{
    WebBrowser1->Navigate("http://" HelpShopHost "/help/index.php?act=kb&code=cat&id=3");
}

// Same as zpetExecute; the end-to-end tests use this action as the back command.
void TForm1::Action6Execute(Object*) { WebBrowser1->GoBack(); }

// Closes the main form.
void TForm1::Action7Execute(Object*) { Close(); }
