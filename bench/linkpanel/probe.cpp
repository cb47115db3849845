// Preloaded into a program under measure (LD_PRELOAD), so that neither program needs a hook of its
// own. Appends to the file named by LINKPANEL_BENCH_REPORT, in microseconds of CLOCK_MONOTONIC:
//   frame <t>                        the first window shown has painted its first frame
//   open <t-entry> <t-return> <uri>  an address was handed to GIO's default-handler launch
#include <dlfcn.h>
#include <gio/gio.h>
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>

namespace {

FILE* Report()
{
    static FILE* file = [] {
        const char* path = std::getenv("LINKPANEL_BENCH_REPORT");
        return path ? std::fopen(path, "a") : nullptr;
    }();
    return file;
}

template <class Fn>
Fn Next(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void OnAfterPaint(GdkFrameClock* clock, gpointer)
{
    const gint64 now = g_get_monotonic_time();
    g_signal_handlers_disconnect_by_func(clock, reinterpret_cast<gpointer>(OnAfterPaint), nullptr);
    if (FILE* f = Report()) {
        std::fprintf(f, "frame %lld\n", static_cast<long long>(now));
        std::fflush(f);
    }
}

} // namespace

extern "C" void gtk_window_present(GtkWindow* window)
{
    static auto real = Next<void (*)(GtkWindow*)>("gtk_window_present");
    static bool watching = false;
    real(window);
    GdkSurface* surface = gtk_native_get_surface(GTK_NATIVE(window));
    if (watching || !surface)
        return;
    watching = true;
    g_signal_connect(gdk_surface_get_frame_clock(surface), "after-paint", G_CALLBACK(OnAfterPaint), nullptr);
}

extern "C" void g_app_info_launch_default_for_uri_async(const char* uri, GAppLaunchContext* context,
                                                        GCancellable* cancellable, GAsyncReadyCallback callback,
                                                        gpointer userData)
{
    static auto real = Next<void (*)(const char*, GAppLaunchContext*, GCancellable*, GAsyncReadyCallback, gpointer)>(
        "g_app_info_launch_default_for_uri_async");
    const gint64 entry = g_get_monotonic_time();
    real(uri, context, cancellable, callback, userData);
    const gint64 back = g_get_monotonic_time();
    if (FILE* f = Report()) {
        std::fprintf(f, "open %lld %lld %s\n", static_cast<long long>(entry), static_cast<long long>(back), uri);
        std::fflush(f);
    }
}
