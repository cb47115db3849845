/*
 * Declares the main form as a set of component pointers and a set of handlers, all bound by name
 * from the stored layout. Every pointer starts null and becomes usable only after Load has filled
 * it from the layout. The handlers in Unit1.cpp use WebBrowser1 and Action2 without checks, so
 * these two must be bound before any handler runs. Methods and Fields expose the name tables
 * behind this binding, and StoredLayout supplies the layout itself.
 */
#pragma once
#include "ActionManager.h"
#include "Application.h"
#include "BalloonHint.h"
#include "Form.h"
#include "ImageList.h"
#include "Ribbon.h"
#include "ScreenTipsManager.h"
#include "StandardActions.h"
#include "WebBrowser.h"

using platform::Object;

class TForm1 : public platform::Form {
public:
    // Components, bound by name from the stored layout.
    platform::Ribbon* Ribbon1 = nullptr;
    // Three action managers and three image lists are bound but never used directly by the
    // handlers.
    platform::ActionManager* ActionManager1 = nullptr;
    platform::ActionManager* ActionManager2 = nullptr;
    platform::ActionManager* ActionManager3 = nullptr;
    platform::ImageList* ImageList1 = nullptr;
    platform::ImageList* ImageList2 = nullptr;
    platform::ImageList* ImageList3 = nullptr;
    platform::RibbonApplicationMenuBar* RibbonApplicationMenuBar1 = nullptr;
    platform::RibbonQuickAccessToolbar* RibbonQuickAccessToolbar1 = nullptr;
    platform::RibbonPage* RibbonPage1 = nullptr;
    platform::RibbonPage* RibbonPage3 = nullptr;
    platform::RibbonGroup* RibbonGroup2 = nullptr;
    // Its handler refreshes the page on show, and the test counts that refresh as a new request to
    // the server.
    platform::Action* akzualizovat = nullptr;
    platform::Action* Vpred = nullptr;
    platform::Action* stop = nullptr;
    // Every handler acts on this browser, so it must be bound before the first one runs.
    platform::WebBrowser* WebBrowser1 = nullptr;
    platform::Action* web1 = nullptr;
    platform::Action* web2 = nullptr;
    platform::Action* web3 = nullptr;
    platform::Action* web4 = nullptr;
    platform::Action* web5 = nullptr;
    platform::Action* web6 = nullptr;
    platform::RibbonGroup* RibbonGroup4 = nullptr;
    platform::Action* domu = nullptr;
    platform::EditCopy* EditCopy1 = nullptr;
    platform::EditPaste* EditPaste1 = nullptr;
    platform::EditCut* EditCut1 = nullptr;
    platform::PrintDlg* PrintDlg1 = nullptr;
    platform::Action* Action1 = nullptr;
    platform::SearchFind* SearchFind1 = nullptr;
    platform::SearchFindNext* SearchFindNext1 = nullptr;
    platform::RibbonGroup* RibbonGroup8 = nullptr;
    // Its check mark doubles as the record of the browser's off-line state, which Action2Execute
    // toggles.
    platform::Action* Action2 = nullptr;
    platform::Action* Aktualizace = nullptr;
    platform::Action* Action3 = nullptr;
    platform::Action* Action4 = nullptr;
    platform::Action* Action5 = nullptr;
    platform::RibbonGroup* RibbonGroup3 = nullptr;
    // The back command used by the tests; its handler is the same as zpetExecute.
    platform::Action* Action6 = nullptr;
    platform::Action* Action7 = nullptr;
    platform::ScreenTipsManager* ScreenTipsManager1 = nullptr;
    platform::BalloonHint* BalloonHint1 = nullptr;

    // Handlers.
    void zpetExecute(Object* Sender);
    void akzualizovatExecute(Object* Sender);
    void VpredExecute(Object* Sender);
    void stopExecute(Object* Sender);
    void Stop2Execute(Object* Sender);
    void web1Execute(Object* Sender);
    void web2Execute(Object* Sender);
    void web3Execute(Object* Sender);
    void web4Execute(Object* Sender);
    void web5Execute(Object* Sender);
    void web6Execute(Object* Sender);
    void domuExecute(Object* Sender);
    void Action1Execute(Object* Sender);
    void Action2Execute(Object* Sender);
    void Action4Execute(Object* Sender);
    void Action3Execute(Object* Sender);
    void Action5Execute(Object* Sender);
    void AktualizaceExecute(Object* Sender);
    void FormCreate(Object* Sender);
    void Ribbon1HelpButtonClick(Object* Sender);
    void Action6Execute(Object* Sender);
    void Action7Execute(Object* Sender);

    // The tests pass this layout to Load before DoCreate, so the pointers are set before
    // FormCreate navigates.
    static const platform::FormDef& StoredLayout();

protected:
    // Overrides that hand the base the name tables from Unit1.cpp.
    std::span<const PublishedMethod> Methods() const override;
    std::span<const PublishedField> Fields() const override;
};

// Set by CreateForm in Project1, and by the tests for the lifetime of each test.
extern TForm1* Form1;
