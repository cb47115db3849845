// The customize window over the main window's ribbon manager, with a host that records.
#include "support/FakeBrowser.h"
#include "support/GuiTest.h"

#include "CustomizeWindow.h"
#include "ImageList.h"
#include "tavrinex/Unit1.h"

#include <giomm/resource.h>
#include <gtkmm/checkbutton.h>
#include <gtkmm/droptarget.h>
#include <gtkmm/frame.h>
#include <gtkmm/image.h>
#include <gtkmm/label.h>
#include <gtkmm/notebook.h>

#include <unistd.h>

#include <filesystem>

#include <gdk/x11/gdkx.h>

namespace {

using platform::CustomizeWindow;

// The pictures are compiled into the program; the test program loads the same bundle itself.
void UsePictures()
{
    // The static lambda runs once per test process, and later calls reuse its result. If the image
    // path is already registered, nothing is compiled. Otherwise the bundle is built from
    // SOURCE_DIR/data into a temporary file named with the process id, so concurrent runs do not
    // share it. That file is registered globally and then removed.
    static const bool loaded = [] {
        if (Gio::Resource::get_file_exists_global_nothrow("/example/velkor/images/clock.svg"))
            return true;
        const auto file = std::filesystem::temp_directory_path() / ("customize-" + std::to_string(::getpid()) + ".gresource");
        const std::string data = SOURCE_DIR "/data";
        if (test::RunProcess({"glib-compile-resources", "--sourcedir=" + data, "--target=" + file.string(),
                              data + "/tavrinex.gresource.xml"}) != 0)
            return false;
        Gio::Resource::create_from_file(file.string())->register_global();
        std::filesystem::remove(file);
        return true;
    }();
    // A fatal assertion in a void helper ends only this helper, not the calling SetUp.
    ASSERT_TRUE(loaded);
}

// Bars returns a copy of the bars vector on every call. SetBarVisible logs "<name> shown" or
// "<name> hidden", then updates every entry with that name, so later Bars calls report the new
// state. The window is checked to be transient for owner.
class FakeHost : public platform::CustomizeHost {
public:
    std::vector<platform::CustomizeBar> bars;
    std::vector<std::string> calls;
    Gtk::Window owner;

    std::vector<platform::CustomizeBar> Bars() override { return bars; }
    void SetBarVisible(const std::string& bar, bool visible) override
    {
        calls.push_back(bar + (visible ? " shown" : " hidden"));
        for (auto& b : bars)
            if (b.name == bar)
                b.visible = visible;
    }
    Gtk::Window& Owner() override { return owner; }
};

template <class W>
W* Find(Gtk::Widget& root, const std::string& name)
{
    // Yields null both when no widget has that name and when the named widget is of another type.
    return dynamic_cast<W*>(test::FindByName(root, name));
}

std::vector<std::string> RowTexts(Gtk::ListBox& list)
{
    std::vector<std::string> out;
    // The condition declares the row, so the loop stops at the first index with no row.
    for (int i = 0; auto* row = list.get_row_at_index(i); ++i) {
        auto* label = dynamic_cast<Gtk::Label*>(
            test::FindWidget(*row, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Label*>(&w) != nullptr; }));
        // A row without a label still contributes an empty string, so the result always has one
        // entry per row.
        out.push_back(label ? std::string(label->get_text()) : "");
    }
    return out;
}

Gtk::Image* RowPicture(Gtk::ListBoxRow& row)
{
    // Returns the first image found in the row, or null if there is none.
    return dynamic_cast<Gtk::Image*>(
        test::FindWidget(row, [](Gtk::Widget& w) { return dynamic_cast<Gtk::Image*>(&w) != nullptr; }));
}

class CustomizeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pictures are registered before the form is built, so the form's image list can find
        // them.
        UsePictures();
        form = platform::Application::BuildForm<TForm1>(Form1);
        // The host lists the bound bars of the manager but the application menu, as the ribbon does.
        for (const auto& name : platform::ToolbarNames(form->ActionManager1->ActionBars(), "RibbonApplicationMenuBar1"))
            host.bars.push_back({name, name == "RibbonGroup2" ? "Velkor Software" : "Quick Access Toolbar", true});
        // The window is constructed here but not yet shown. The first test expects Window() to be
        // null until Show.
        window = std::make_unique<CustomizeWindow>(*form->ActionManager1, host);
        // Records one value for each open or close the window reports.
        window->SignalOpenChanged().connect([this](bool open) { openChanges.push_back(open); });
    }
    void TearDown() override
    {
        // The window was built over the form's action manager, so the window is destroyed before
        // the form.
        window.reset();
        form.reset();
        Form1 = nullptr;
        test::Pump(20);
    }

    Gtk::Window& ShowAndWait()
    {
        window->Show();
        // On timeout the failure is recorded, but the window is still returned, so the calling
        // test goes on.
        EXPECT_TRUE(test::PumpUntil([&] { return window->Window() && window->Window()->get_mapped(); }));
        return *window->Window();
    }
    // Dereferences the lookup without checking it, so a wrong name is not caught here.
    Gtk::ListBox& List(const char* name) { return *Find<Gtk::ListBox>(*window->Window(), name); }
    std::string Description() { return Find<Gtk::Label>(*window->Window(), "DescriptionText")->get_text(); }

    test::UseFakeBrowser fake;
    std::unique_ptr<TForm1> form;
    FakeHost host;
    std::unique_ptr<CustomizeWindow> window;
    std::vector<bool> openChanges;
};

TEST_F(CustomizeWindowTest, BuiltOnFirstShowOpensOnActionsAndCloseOnlyHidesTheSameWindow)
{
    EXPECT_EQ(window->Window(), nullptr) << "nothing is built before first use";

    auto& w = ShowAndWait();
    EXPECT_EQ(w.get_title(), "Customize");
    EXPECT_EQ(w.get_transient_for(), &host.owner);
    EXPECT_FALSE(w.get_modal());
    auto* pages = Find<Gtk::Notebook>(w, "Pages");
    ASSERT_NE(pages, nullptr);
    ASSERT_EQ(pages->get_n_pages(), 2) << "no options page";
    EXPECT_EQ(pages->get_tab_label_text(*pages->get_nth_page(0)), "Toolbars");
    EXPECT_EQ(pages->get_tab_label_text(*pages->get_nth_page(1)), "Actions");
    // The window opens on the Actions page, even though Toolbars is the first tab.
    EXPECT_EQ(pages->get_current_page(), CustomizeWindow::kActionsPage);
    EXPECT_NE(test::FindWidget(w, [](Gtk::Widget& x) {
                  auto* f = dynamic_cast<Gtk::Frame*>(&x);
                  return f && f->get_label() == "Description";
              }),
              nullptr);

    // Switching to Toolbars before closing lets the test check that the page survives a close and
    // reopen.
    pages->set_current_page(CustomizeWindow::kToolbarsPage);
    w.close();
    ASSERT_TRUE(test::PumpUntil([&] { return !w.get_visible(); }));
    EXPECT_FALSE(window->IsOpen());
    EXPECT_EQ(window->Window(), &w) << "closing keeps the window";

    EXPECT_EQ(&ShowAndWait(), &w) << "the next use shows the same window";
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(pages->get_current_page(), CustomizeWindow::kToolbarsPage) << "as the user left it";
    // Expects exactly one event per show and per close, and none for construction.
    EXPECT_EQ(openChanges, (std::vector<bool>{true, false, true}));
}

TEST_F(CustomizeWindowTest, CategoriesListTheirActionsWithTheirOwnPictures)
{
    ShowAndWait();
    auto& categories = List("Categories");
    auto& actions = List("Actions");
    EXPECT_EQ(RowTexts(categories), (std::vector<std::string>{"(No Category)", "Edit", "(All Actions)"}));
    ASSERT_NE(categories.get_selected_row(), nullptr);
    EXPECT_EQ(categories.get_selected_row()->get_index(), 0);

    // The index into expected is the category index, in the order the categories list shows.
    const std::vector<std::vector<std::string>> expected = {
        {"Zpět", "Aktualizovat", "Vpřed", "Stop", "Tavrinex", "Tavrinex on-line", "Velkor Software", "Orvessa",
         "Zákaznická podpora", "Tipy a triky", "Offline", "Aktualizace"},
        {"Vložit", "Výjmout"},
        {"Zpět", "Aktualizovat", "Vpřed", "Stop", "Tavrinex", "Tavrinex on-line", "Velkor Software", "Orvessa",
         "Zákaznická podpora", "Tipy a triky", "Vložit", "Výjmout", "Offline", "Aktualizace"},
    };
    for (int c = 0; c < 3; ++c) {
        window->SelectCategory(c);
        EXPECT_EQ(RowTexts(actions), expected[c]) << "category " << c;
    }

    // "(All Actions)" is shown: each row draws its action's own picture of ImageList1, "Offline" none.
    const auto& all = form->ActionManager1->Actions();
    // The actions list still shows category 2, "(All Actions)", from the loop above. Row i must
    // therefore match the manager's action i by name.
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        auto* row = actions.get_row_at_index(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(std::string(row->get_name()), all[i]->Name());
        auto* picture = RowPicture(*row);
        ASSERT_NE(picture, nullptr);
        const auto paintable = picture->get_paintable();
        // A negative ImageIndex means no picture: the image widget exists but holds no paintable.
        // Otherwise the pointers are compared, so the row must use the image list's own paintable,
        // not an equal copy.
        if (all[i]->ImageIndex() < 0) {
            EXPECT_FALSE(paintable) << all[i]->Name();
        } else {
            ASSERT_TRUE(paintable) << all[i]->Name();
            EXPECT_EQ(paintable.get(), form->ImageList1->Get(all[i]->ImageIndex()).get()) << all[i]->Name();
        }
    }
}

TEST_F(CustomizeWindowTest, SelectedActionShowsItsHintUnderDescription)
{
    ShowAndWait();
    EXPECT_EQ(Description(), "") << "nothing selected yet";
    const struct {
        int category;
        const char* action;
        const char* description;
    } steps[] = {
        {0, "web3", "Stránky Velkor Software"},
        {0, "Action2", ""},  // "Offline" has none: the previous text goes
        {0, "web6", "Tipy a triky s programem nebo jak programovat stránky"},
        {1, "", ""},         // another category drops the selection
        {1, "EditPaste1", "Vložit"},
        {2, "Aktualizace", "Aktualizovat program"},
    };
    for (const auto& s : steps) {
        window->SelectCategory(s.category);
        // Tests the first character only, so an empty action name selects the category and nothing
        // else.
        if (*s.action)
            window->SelectAction(s.action);
        // Pumps the main loop so the selection handlers can update the description label before it
        // is read.
        test::Pump(5);
        EXPECT_EQ(Description(), s.description) << s.category << " " << s.action;
    }
}

TEST_F(CustomizeWindowTest, ToolbarCheckBoxesShowTheHostsStateAndHideOrShowThroughIt)
{
    // bars[1] is RibbonGroup2, which ToolbarNames lists second.
    host.bars[1].visible = false;
    auto& w = ShowAndWait();
    auto* toolbar = Find<Gtk::CheckButton>(w, "RibbonQuickAccessToolbar1");
    auto* group = Find<Gtk::CheckButton>(w, "RibbonGroup2");
    ASSERT_TRUE(toolbar && group);
    EXPECT_EQ(toolbar->get_label(), "Quick Access Toolbar");
    EXPECT_EQ(group->get_label(), "Velkor Software");
    EXPECT_EQ(RowTexts(List("Toolbars")).size(), 2u) << "no application menu";
    EXPECT_TRUE(toolbar->get_active());
    EXPECT_FALSE(group->get_active());
    // Setting the check boxes from the host's state must not call back into SetBarVisible.
    EXPECT_TRUE(host.calls.empty()) << "showing the state changes nothing";

    toolbar->set_active(false);
    group->set_active(true);
    // Each toggle makes exactly one host call, in the order the toggles were made.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"RibbonQuickAccessToolbar1 hidden", "RibbonGroup2 shown"}));

    // Changed elsewhere (the toolbar's own menu) while closed: the next open shows it, again silently.
    w.close();
    // FakeHost set bars[0] to hidden at the toggle above. Setting it back here, while the window
    // is closed, stands for a change made outside the window.
    host.bars[0].visible = true;
    host.calls.clear();
    ShowAndWait();
    EXPECT_TRUE(toolbar->get_active());
    EXPECT_TRUE(host.calls.empty());
}

// Screen coordinates of a point of a widget.
std::pair<int, int> OnScreen(Gtk::Widget& widget, double x, double y)
{
    // Maps a point to the root window in three steps: widget to top-level widget coordinates, then
    // adding the surface transform, then an X server translation to the root window. For example,
    // row point (20, 10) at (5, 100) in the window with transform (12, 12) becomes surface point
    // (37, 122) before the window's screen position is added. Requires the X11 backend.
    auto* native = widget.get_native();
    auto* top = dynamic_cast<Gtk::Widget*>(native);
    double wx = 0, wy = 0, sx = 0, sy = 0;
    widget.translate_coordinates(*top, x, y, wx, wy);
    native->get_surface_transform(sx, sy);
    auto surface = native->get_surface();
    Display* display = gdk_x11_display_get_xdisplay(surface->get_display()->gobj());
    ::Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(display, gdk_x11_surface_get_xid(surface->gobj()), DefaultRootWindow(display),
                          static_cast<int>(wx + sx), static_cast<int>(wy + sy), &rx, &ry, &child);
    return {rx, ry};
}

void Xdotool(std::vector<std::string> args)
{
    // The program name is prepended, a nonzero exit fails the call, and pumping afterwards lets
    // the toolkit see the X events xdotool caused.
    args.insert(args.begin(), "xdotool");
    ASSERT_EQ(test::RunProcess(args), 0);
    test::Pump(40);
}

TEST_F(CustomizeWindowTest, DraggingAnActionRowDeliversItsNameToAStringDropTarget)
{
    auto& w = ShowAndWait();
    std::string dropped;
    Gtk::Window target;
    target.set_title("drop target");
    Gtk::Label area("drop here");
    area.set_size_request(240, 160);
    target.set_child(area);
    // Accepts only string values, with the copy action.
    auto drop = Gtk::DropTarget::create(G_TYPE_STRING, Gdk::DragAction::COPY);
    drop->signal_drop().connect(
        [&](const Glib::ValueBase& value, double, double) {
            // The payload is read as a string, and returning true accepts the drop.
            dropped = g_value_get_string(value.gobj());
            return true;
        },
        false);
    area.add_controller(drop);
    target.present();
    ASSERT_TRUE(test::PumpUntil([&] { return target.get_mapped(); }));

    // Side by side, apart.
    const auto xid = [](Gtk::Window& win) { return std::to_string(gdk_x11_surface_get_xid(win.get_surface()->gobj())); };
    // Moves the two windows far apart, so the drag path crosses open space and the drop can land
    // only in the target window.
    Xdotool({"windowmove", xid(w), "40", "40"});
    Xdotool({"windowmove", xid(target), "700", "60"});
    auto* row = Find<Gtk::ListBoxRow>(w, "web3");
    ASSERT_NE(row, nullptr);
    // Waits until the window manager has applied both moves before any screen coordinates are
    // measured.
    ASSERT_TRUE(test::PumpUntil([&] { return OnScreen(w, 0, 0).first < 300 && OnScreen(area, 0, 0).first >= 600; }));

    // The drag starts 20 pixels into the row at half its height and ends at the centre of the 240
    // by 160 area.
    const auto [fromX, fromY] = OnScreen(*row, 20, row->get_height() / 2.0);
    const auto [toX, toY] = OnScreen(area, 120, 80);
    Xdotool({"mousemove", std::to_string(fromX), std::to_string(fromY)});
    Xdotool({"mousedown", "1"});
    // Twelve interpolated moves send many motion events instead of one jump. With integer
    // division, fromX 100 and toX 820 give 160 at step 1 and 820 at step 12.
    for (int step = 1; step <= 12; ++step)
        Xdotool({"mousemove", std::to_string(fromX + (toX - fromX) * step / 12),
                 std::to_string(fromY + (toY - fromY) * step / 12)});
    Xdotool({"mouseup", "1"});

    EXPECT_TRUE(test::PumpUntil([&] { return !dropped.empty(); }, 3000));
    // The payload is "action:" followed by the row's name.
    EXPECT_EQ(dropped, "action:web3");
}

} // namespace
