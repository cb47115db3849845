// A bare GTK 4 window showing the banner picture at 878 by 148: the yardstick for the link panel's
// start-up. Usage: bench_linkpanel_bare [--application] [--same-window] /absolute/path/banner.svg
//   --application  runs inside a GtkApplication, as the panel does;
//   --same-window  adds what the panel's window shows besides the picture: a caption bar with the
//                  close box alone and four captioned buttons on the banner.
// Both only serve to tell where the panel's start-up time goes.
#include <gtk/gtk.h>

#include <cstring>

namespace {

bool sameWindow = false;
const char* picturePath = nullptr;

GtkWidget* BuildWindow(GtkApplication* application)
{
    GError* error = nullptr;
    GdkPixbuf* drawn = gdk_pixbuf_new_from_file_at_scale(picturePath, 878, 148, FALSE, &error);
    if (!drawn)
        g_error("%s", error->message);
    GdkTexture* texture = gdk_texture_new_for_pixbuf(drawn);
    g_object_unref(drawn);
    GtkWidget* picture = gtk_picture_new_for_paintable(GDK_PAINTABLE(texture));
    g_object_unref(texture);
    gtk_widget_set_size_request(picture, 878, 148);

    GtkWidget* window = application ? gtk_application_window_new(application) : gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window), "Velkor Software");
    gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
    if (!sameWindow) {
        gtk_window_set_child(GTK_WINDOW(window), picture);
        return window;
    }
    GtkWidget* bar = gtk_header_bar_new();
    gtk_header_bar_set_decoration_layout(GTK_HEADER_BAR(bar), ":close");
    gtk_widget_add_css_class(bar, "default-decoration");
    gtk_window_set_titlebar(GTK_WINDOW(window), bar);
    GtkCssProvider* css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "button { min-height: 0; min-width: 0; padding: 0 4px; }", -1);
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(css),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_fixed_put(GTK_FIXED(fixed), picture, 0, 0);
    const char* captions[] = {"Velkor Software", "Brindola", "Tavrinex", "Orvessa"};
    for (int i = 0; i < 4; ++i) {
        GtkWidget* button = gtk_button_new_with_label(captions[i]);
        gtk_widget_set_size_request(button, 129, 25);
        gtk_fixed_put(GTK_FIXED(fixed), button, 264 + 135 * i, 115);
    }
    gtk_window_set_child(GTK_WINDOW(window), fixed);
    return window;
}

void OnActivate(GtkApplication* application, gpointer)
{
    gtk_window_present(GTK_WINDOW(BuildWindow(application)));
}

gboolean OnCloseRequest(GtkWindow*, GMainLoop* loop)
{
    g_main_loop_quit(loop);
    return FALSE;
}

} // namespace

int main(int argc, char** argv)
{
    bool inApplication = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--application"))
            inApplication = true;
        else if (!std::strcmp(argv[i], "--same-window"))
            sameWindow = true;
        else
            picturePath = argv[i];
    }
    if (!picturePath || !g_path_is_absolute(picturePath)) {
        g_printerr("usage: %s [--application] [--same-window] /absolute/path/banner.svg\n", argv[0]);
        return 2;
    }
    if (inApplication) {
        GtkApplication* application = gtk_application_new("example.velkor.BenchBare", G_APPLICATION_NON_UNIQUE);
        g_signal_connect(application, "activate", G_CALLBACK(OnActivate), nullptr);
        return g_application_run(G_APPLICATION(application), 0, nullptr);
    }
    gtk_init();
    GtkWidget* window = BuildWindow(nullptr);
    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_signal_connect(window, "close-request", G_CALLBACK(OnCloseRequest), loop);
    gtk_window_present(GTK_WINDOW(window));
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
