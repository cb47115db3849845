// The stored layout of the main window.
#include "Unit1.h"

#include "LayoutScreenTips.h"

#include <gdk/gdkkeysyms.h>

using namespace platform;

namespace {

// Pairs a key with the kCtrl modifier, so Ctrl(GDK_KEY_v) stands for Ctrl+V; being constexpr, it
// can fill the static table below. A key taken without a modifier, such as F3 for SearchFindNext1,
// is written as {key, 0} instead. Each shortcut is given on the action and again on each bar item
// that shows it, and the two copies are kept equal by hand.
constexpr ShortCut Ctrl(unsigned key) { return {key, kCtrl}; }

// Pictures 0 to 11 are the same subjects in every list.
std::vector<PictureDef> Pictures(std::initializer_list<PictureDef> tail)
{
    // These are the twelve shared pictures, and the actions of all three managers rely on their
    // order. 9 is Action6, 6 is Vpred, 7 is akzualizovat, 8 is stop and 10 is every web action. 11
    // is domu, 5 is EditPaste1, 2 is EditCut1, 1 is EditCopy1, 3 is SearchFind1, 4 is Action3, and
    // 0 is both Aktualizace and Action5. Moving one entry here shifts the meaning of that index in
    // every list at once.
    std::vector<PictureDef> p = {
        {"/example/velkor/images/clock.svg"},      {"/example/velkor/images/sheets.svg"},
        {"/example/velkor/images/scissors.svg"},   {"/example/velkor/images/binoculars.svg"},
        {"/example/velkor/images/lifering.svg"},   {"/example/velkor/images/clipboard.svg"},
        {"/example/velkor/images/arrow-right.svg"}, {"/example/velkor/images/refresh.svg"},
        {"/example/velkor/images/stop.svg"},       {"/example/velkor/images/arrow-left.svg"},
        {"/example/velkor/images/page-globe.svg"}, {"/example/velkor/images/house.svg"},
    };
    // Appending after the base gives each tail picture the index 12 plus its place in the tail. In
    // ImageList1 that makes thumbsup 16, the picture the application menu's Action1 item uses. In
    // ImageList2 thumbsup is 12, printer 13 and binoculars-play 14, which matches Action1,
    // PrintDlg1 and SearchFindNext1 in ActionManager2. Inserting a picture early in a tail moves
    // every later index.
    p.insert(p.end(), tail);
    // Returned by value, so each of the three lists owns its copy of the base pictures followed by
    // its own tail. The lists are 12+5=17, 12+7=19 and 12+3=15 long, and every imageIndex used
    // with a list must stay below its length.
    return p;
}

} // namespace

// Describes the whole main window as data: window settings first, then the components in list
// order. Actions, bars, image lists and ribbon parts refer to one another by name strings, so a
// rename must reach every place the string appears. For example, ActionManager1's application menu
// lists domu and Action5 from ActionManager3 and Action4 and Action1 from ActionManager2. Each
// ribbon group also names the manager that holds the bar bearing the group's own name;
// RibbonGroup8, for instance, pairs with ActionManager2.
const FormDef& TForm1::StoredLayout()
{
    // A function-local static, built on the first call (C++ makes that initialization thread-safe)
    // and kept until the program ends. The sizes fit together: the browser's top of 147 equals the
    // ribbon's height, 147 plus the browser's 544 gives the client height 691, and its width
    // equals the client width 1279. On each page, groups sit side by side with a two-pixel gap:
    // 4+248+2=254 and 4+125+2=131. Each group's height of 86 fits inside the page height of 93,
    // and the quick access toolbar's three key tips match its three items.
    static const FormDef def{
        .name = "Form1",
        .caption = "Tavrinex",
        .clientWidth = 1279,
        .clientHeight = 691,
        .windowState = WindowState::Maximized,
        .position = Position::ScreenCenter,
        .font = {.name = "Tahoma", .heightPixels = 11},
        .iconName = "example.velkor.Tavrinex",
        .onCreate = "FormCreate",
        .components = {
            Component<ActionManager>({
                .name = "ActionManager1",
                .styleName = "Ribbon - Silver",
                .images = "ImageList1",
                .actions = {
                    {.name = "Action6", .caption = "Zpět", .hint = "O krok zpět", .imageIndex = 9, .onExecute = "Action6Execute"},
                    {.name = "akzualizovat", .caption = "Aktualizovat", .hint = "Aktualizovat stránku", .imageIndex = 7, .onExecute = "akzualizovatExecute"},
                    {.name = "Vpred", .caption = "Vpřed", .hint = "O krok vpřed", .imageIndex = 6, .onExecute = "VpredExecute"},
                    {.name = "stop", .caption = "Stop", .hint = "Zastavit akci", .imageIndex = 8, .onExecute = "stopExecute"},
                    {.name = "web1", .caption = "Tavrinex", .hint = "Zobrazit program Tavrinex 2.1", .imageIndex = 10, .onExecute = "web1Execute"},
                    {.name = "web2", .caption = "Tavrinex on-line", .hint = "Tavrinex na internetu", .imageIndex = 10, .onExecute = "web2Execute"},
                    {.name = "web3", .caption = "Velkor Software", .hint = "Stránky Velkor Software", .imageIndex = 10, .onExecute = "web3Execute"},
                    {.name = "web4", .caption = "Orvessa", .hint = "Projekt Orvessa", .imageIndex = 10, .onExecute = "web4Execute"},
                    {.name = "web5", .caption = "Zákaznická podpora", .hint = "Přejít na zákaznickou podporu", .imageIndex = 10, .onExecute = "web5Execute"},
                    {.name = "web6", .caption = "Tipy a triky", .hint = "Tipy a triky s programem nebo jak programovat stránky", .imageIndex = 10, .onExecute = "web6Execute"},
                    {.name = "EditPaste1", .cls = ActionClass::EditPaste, .category = "Edit", .caption = "Vložit", .accessKey = "V", .hint = "Vložit", .imageIndex = 5, .shortCut = Ctrl(GDK_KEY_v)},
                    {.name = "EditCut1", .cls = ActionClass::EditCut, .category = "Edit", .caption = "Výjmout", .hint = "Výjmout", .imageIndex = 2, .shortCut = Ctrl(GDK_KEY_x)},
                    {.name = "Action2", .caption = "Offline", .onExecute = "Action2Execute"},
                    {.name = "Aktualizace", .caption = "Aktualizace", .hint = "Aktualizovat program", .imageIndex = 0, .onExecute = "AktualizaceExecute"},
                },
                .actionBars = {
                    {.actionBar = "RibbonApplicationMenuBar1", .items = {
                        {.action = "domu", .caption = "Domů", .accessKey = "D", .imageIndex = 11},
                        {.action = "Action5", .caption = "Aktualizace", .accessKey = "A", .imageIndex = 0},
                        {},
                        {.action = "Action4", .caption = "O programu", .accessKey = "O", .imageIndex = 10},
                        {.action = "Action1", .caption = "Poslat příteli", .accessKey = "P", .imageIndex = 16},
                    }},
                    {.actionBar = "RibbonQuickAccessToolbar1", .items = {
                        {.action = "Action6", .caption = "Zpět", .accessKey = "Z", .imageIndex = 9},
                        {.action = "akzualizovat", .caption = "Aktualizovat", .accessKey = "A", .imageIndex = 7},
                        {.action = "Vpred", .caption = "Vpřed", .accessKey = "V", .imageIndex = 6},
                    }},
                    {},
                    {.actionBar = "RibbonGroup2", .items = {
                        {.action = "web1", .caption = "Tavrinex", .accessKey = "T", .imageIndex = 10},
                        {.action = "web2", .caption = "Tavrinex on-line", .accessKey = "A", .imageIndex = 10},
                        {.action = "web3", .caption = "Velkor Software", .accessKey = "V", .imageIndex = 10},
                        {.action = "web6", .caption = "Tipy a triky", .accessKey = "I", .imageIndex = 10},
                        {.action = "web4", .caption = "Orvessa", .accessKey = "O", .imageIndex = 10},
                        {.action = "web5", .caption = "Zákaznická podpora", .accessKey = "Z", .imageIndex = 10},
                    }},
                    {},
                    {.items = {
                        {.action = "Action2", .caption = "Offline", .accessKey = "O", .style = CommandStyle::CheckBox},
                        {.action = "Aktualizace", .caption = "Aktualizace", .accessKey = "A", .imageIndex = 0},
                    }},
                    {},
                    {.items = {
                        {.action = "EditCut1", .caption = "Výjmout", .accessKey = "j", .imageIndex = 2, .shortCut = Ctrl(GDK_KEY_x)},
                        {.action = "EditCopy1", .imageIndex = 1, .shortCut = Ctrl(GDK_KEY_c)},
                        {.action = "EditPaste1", .imageIndex = 5, .shortCut = Ctrl(GDK_KEY_v)},
                    }},
                },
            }),
            Component<ActionManager>({
                .name = "ActionManager2",
                .styleName = "Platform Default",
                .images = "ImageList2",
                .actions = {
                    {.name = "PrintDlg1", .cls = ActionClass::PrintDlg, .category = "Dialog", .caption = "Tisk", .accessKey = "T", .hint = "Tisknout stránku", .imageIndex = 13, .shortCut = Ctrl(GDK_KEY_p)},
                    {.name = "Action1", .category = "Dialog", .caption = "Poslat příteli", .hint = "Doporučit program prátelům", .imageIndex = 12, .onExecute = "Action1Execute"},
                    {.name = "SearchFind1", .cls = ActionClass::SearchFind, .category = "Search", .caption = "Najít", .hint = "Najít na stránce", .imageIndex = 3, .shortCut = Ctrl(GDK_KEY_f)},
                    {.name = "SearchFindNext1", .cls = ActionClass::SearchFindNext, .category = "Search", .caption = "Najít další", .hint = "Najít další", .imageIndex = 14, .shortCut = {GDK_KEY_F3, 0}},
                    {.name = "Action3", .caption = "Nápověda", .hint = "Nápověda k programu", .imageIndex = 4, .onExecute = "Action3Execute"},
                    {.name = "Action4", .caption = "O programu", .hint = "O tomto programu", .imageIndex = 10, .onExecute = "Action4Execute"},
                    {.name = "Action7", .caption = "Konec", .onExecute = "Action7Execute"},
                },
                .actionBars = {
                    {.items = {
                        {.action = "Action1", .caption = "Poslat příteli", .accessKey = "P", .imageIndex = 12},
                        {.action = "PrintDlg1", .imageIndex = 13, .shortCut = Ctrl(GDK_KEY_p)},
                    }},
                    {.items = {
                        {.action = "SearchFind1", .caption = "Najít", .accessKey = "N", .imageIndex = 3, .shortCut = Ctrl(GDK_KEY_f)},
                        {.action = "SearchFindNext1", .caption = "Najít další", .accessKey = "a", .imageIndex = 14, .shortCut = {GDK_KEY_F3, 0}},
                    }},
                    {},
                    {.actionBar = "RibbonGroup8", .items = {
                        {.action = "Action4", .caption = "O programu", .accessKey = "O", .imageIndex = 10},
                        {.action = "Action3", .caption = "Nápověda", .accessKey = "N", .imageIndex = 4},
                    }},
                },
            }),
            Component<ActionManager>({
                .name = "ActionManager3",
                .styleName = "Platform Default",
                .images = "ImageList3",
                .actions = {
                    {.name = "domu", .caption = "Domů", .hint = "Přejít zpět na program Tavrinex", .imageIndex = 11, .onExecute = "domuExecute"},
                    {.name = "EditCopy1", .cls = ActionClass::EditCopy, .category = "Edit", .caption = "Kopírovat", .accessKey = "K", .hint = "Kopírovat", .imageIndex = 1, .shortCut = Ctrl(GDK_KEY_c)},
                    {.name = "Action5", .caption = "Aktualizace", .hint = "Aktualizovat program", .imageIndex = 0, .onExecute = "Action5Execute"},
                },
                .actionBars = {
                    {},
                    {.actionBar = "RibbonGroup4", .items = {
                        {.action = "Action6", .caption = "Zpět", .accessKey = "Z", .imageIndex = 9},
                        {.action = "Vpred", .caption = "Vpřed", .accessKey = "V", .imageIndex = 6},
                        {.action = "akzualizovat", .caption = "Aktualizovat", .accessKey = "A", .imageIndex = 7},
                        {.action = "stop", .caption = "Stop", .accessKey = "S", .imageIndex = 8},
                        {.action = "domu", .caption = "Domů", .accessKey = "D", .imageIndex = 11},
                    }},
                    {.items = {
                        {.action = "EditPaste1", .imageIndex = 5, .shortCut = Ctrl(GDK_KEY_v)},
                        {.action = "EditCut1", .caption = "Výjmout", .accessKey = "j", .imageIndex = 2, .shortCut = Ctrl(GDK_KEY_x)},
                        {.action = "EditCopy1", .imageIndex = 1, .shortCut = Ctrl(GDK_KEY_c)},
                    }},
                    {.actionBar = "RibbonGroup3", .items = {
                        {.action = "Action5", .caption = "Aktualizace", .accessKey = "A", .imageIndex = 0},
                    }},
                },
            }),
            Component<ImageList>({
                .name = "ImageList1",
                .size = 16,
                .pictures = Pictures({
                    {"/example/velkor/images/clipboard16.svg", true},
                    {"/example/velkor/images/scissors16.svg", true},
                    {"/example/velkor/images/printer16.svg", true},
                    {"/example/velkor/images/printer.svg"},
                    {"/example/velkor/images/thumbsup.svg"},
                }),
            }),
            Component<ImageList>({
                .name = "ImageList2",
                .size = 24,
                .pictures = Pictures({
                    {"/example/velkor/images/thumbsup.svg"},
                    {"/example/velkor/images/printer.svg"},
                    {"/example/velkor/images/binoculars-play.svg", true},
                    {"/example/velkor/images/ball-violet.svg"},
                    {"/example/velkor/images/ball-dark-24.svg"},
                    {"/example/velkor/images/ball-silver.svg"},
                    {"/example/velkor/images/red-x.svg", true},
                }),
            }),
            Component<ImageList>({
                .name = "ImageList3",
                .size = 50,
                .pictures = Pictures({
                    {"/example/velkor/images/ball-violet.svg"},
                    {"/example/velkor/images/ball-dark-50.svg"},
                    {"/example/velkor/images/ball-silver.svg"},
                }),
            }),
            // Created after the command set it shows, before the browser it stands above.
            Component<Ribbon>({
                .name = "Ribbon1",
                .caption = "Tavrinex 2.1",
                .styleName = "Ribbon - Silver",
                .actionManager = "ActionManager1",
                .align = Align::Top,
                .height = 147,
                .tabIndex = 1,
                .showHelpButton = true,
                .useCustomFrame = true,
                .onHelpButtonClick = "Ribbon1HelpButtonClick",
                .quickAccessToolbar = {
                    .actionBar = "RibbonQuickAccessToolbar1",
                    .position = QuickAccessPosition::Top,
                    .showCaption = false,
                    .keyTips = {"1", "2", "3"},
                },
                .applicationMenu = {
                    .menu = "RibbonApplicationMenuBar1",
                    .caption = "Tavrinex - menu",
                    .commandType = ApplicationMenuCommandType::Commands,
                    .icon = "example.velkor.Tavrinex",
                    .iconSize = 24,
                    .keyTip = "F",
                    .accessKey = "A",
                    .optionItems = {"Action7"},
                },
                .pages = {
                    {.name = "RibbonPage1", .caption = "Domů", .index = 0, .height = 93, .groups = {
                        {.name = "RibbonGroup2", .caption = "Velkor Software", .groupIndex = 1, .left = 4, .width = 248, .height = 86,
                         .actionManager = "ActionManager1", .biDiMode = BiDiMode::RightToLeft, .rows = 3},
                        {.name = "RibbonGroup4", .caption = "Navigace", .groupIndex = 3, .left = 254, .width = 243, .height = 86,
                         .actionManager = "ActionManager3", .rows = 3},
                    }},
                    {.name = "RibbonPage3", .caption = "Další", .index = 1, .height = 93, .groups = {
                        {.name = "RibbonGroup3", .caption = "Systém", .groupIndex = 2, .left = 4, .width = 125, .height = 86,
                         .actionManager = "ActionManager3", .rows = 3},
                        {.name = "RibbonGroup8", .caption = "Program", .groupIndex = 2, .left = 131, .width = 102, .height = 86,
                         .actionManager = "ActionManager2", .rows = 3},
                    }},
                },
            }),
            Component<WebBrowser>({
                .name = "WebBrowser1",
                .align = Align::Client,
                .left = 0, .top = 147, .width = 1279, .height = 544,
                .tabOrder = 1,
                .controlData = {
                    0x4C, 0x00, 0x00, 0x00, 0x30, 0x84, 0x00, 0x00, 0x39, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x4C, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x01, 0x00, 0x00, 0x00, 0xE0, 0xD0, 0x57, 0x00, 0x73, 0x35, 0xCF, 0x11, 0xAE, 0x69, 0x08, 0x00,
                    0x2B, 0x2E, 0x12, 0x62, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x4C, 0x00, 0x00, 0x00,
                    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46,
                    0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                },
            }),
            Component<ScreenTipsManager>({
                .name = "ScreenTipsManager1",
                .displayOffsetControl = "Ribbon1",
                .displayOffsetX = 0,
                .displayOffsetY = 5,
                .gradientStartColor = {255, 255, 255},
                .gradientEndColor = {0xc8, 0xc8, 0xc8},  // the system scroll-bar colour
                .borderStyle = ScreenTipsManager::BorderStyle::Rounded,
                .cornerSize = 5,
                .borderColor = {118, 118, 118},
                .footerImage = "/example/velkor/images/footer-help.svg",
                .footer = "Press F1 for more help.",
                .showHeader = true,
                .showShortCut = true,
                .linkedActionLists = {
                    {.actionList = "ActionManager1", .caption = "ActionManager1"},
                    {.actionList = nullptr, .caption = "alBulletNumberGallery"},
                },
                .screenTips = StoredScreenTips(),
            }),
            Component<BalloonHint>({
                .name = "BalloonHint1",
                .images = "ImageList1",
                .style = BalloonHint::Style::Balloon,
                .delay = 500,
                .hideAfter = -1,
            }),
        },
    };
    // Returns a reference to the static rather than a copy, so callers may keep it for the whole
    // run. Every call yields the same const object, so no caller can change the layout that
    // another one reads.
    return def;
}
