// A bare WebKitGTK 6.0 window that opens one local page: the yardstick for tavrinex's start-up
// time and memory. Usage: bench_bare_view /absolute/path/page.html
#include <gtk/gtk.h>
#include <webkit/webkit.h>

// Returning FALSE lets GTK go on with its default close after the loop has been told to stop, so
// main returns once the window is asked to close.
static gboolean OnCloseRequest(GtkWindow*, GMainLoop* loop)
{
    g_main_loop_quit(loop);
    return FALSE;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        g_printerr("usage: %s /absolute/path/page.html\n", argv[0]);
        return 2;
    }
    gtk_init();
    GtkWidget* window = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(window), "bare view");
    // The default size only matters if the window is ever unmaximized, because maximizing is
    // requested before the first show.
    gtk_window_set_default_size(GTK_WINDOW(window), 1279, 691);
    gtk_window_maximize(GTK_WINDOW(window));
    GtkWidget* view = webkit_web_view_new();
    gtk_window_set_child(GTK_WINDOW(window), view);

    // g_filename_to_uri gives NULL for a relative path, so a bad argument ends here with exit
    // status 2, the same status as a wrong argument count.
    char* uri = g_filename_to_uri(argv[1], nullptr, nullptr);
    if (!uri) {
        g_printerr("not an absolute path: %s\n", argv[1]);
        return 2;
    }
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
    g_free(uri);

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    g_signal_connect(window, "close-request", G_CALLBACK(OnCloseRequest), loop);
    gtk_window_present(GTK_WINDOW(window));
    g_main_loop_run(loop);
    g_main_loop_unref(loop);
    return 0;
}
