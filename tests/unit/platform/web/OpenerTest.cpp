// The desktop's opener hands the address to the registered default browser as one argument,
// untouched: no shell ever reads it.
#include "Opener.h"

#include <glib.h>
#include <glibmm/main.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/opener-XXXXXX";
        ASSERT_NE(g_mkdtemp(pattern), nullptr);
        home = pattern;
        record = home / "opened";
        // GIO reads these once, on first use: this test's process uses them from the start.
        g_setenv("XDG_DATA_HOME", (home / "data").c_str(), true);
        g_setenv("XDG_CONFIG_HOME", (home / "config").c_str(), true);
        fs::create_directories(home / "data" / "applications");
        fs::create_directories(home / "config");
    }
    void TearDown() override { fs::remove_all(home); }

    void RegisterBrowser()
    {
        // The browser takes its time, then notes how many arguments it got and each on a line.
        const auto script = home / "browser.sh";
        std::ofstream(script) << "#!/bin/sh\nsleep 1\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >>'"
                              << record.string() << "'\n";
        fs::permissions(script, fs::perms::owner_all);
        std::ofstream(home / "data" / "applications" / "test-browser.desktop")
            << "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" << script.string()
            << " %u\nMimeType=x-scheme-handler/http;\nNoDisplay=true\n";
        std::ofstream(home / "config" / "mimeapps.list")
            << "[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n";
    }
    std::string Recorded(int lines)
    {
        auto ctx = Glib::MainContext::get_default();
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::string text;
        while (std::chrono::steady_clock::now() < end) {
            while (ctx->pending())
                ctx->iteration(false);
            std::ifstream in(record);
            std::stringstream ss;
            ss << in.rdbuf();
            text = ss.str();
            if (std::count(text.begin(), text.end(), '\n') >= lines)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return text;
    }

    fs::path home, record;
};

TEST_F(DesktopOpener, HandsTheAddressOverAsOneUntouchedArgument)
{
    RegisterBrowser();
    const std::string address = "http://www.velkor.example/a b?x=1&y=$(touch pwned);`id` 'q' \"d\" *";
    platform::DesktopOpen(address);
    EXPECT_FALSE(fs::exists(record)) << "the opener returned only after the browser was done";
    EXPECT_EQ(Recorded(2), "1\n" + address + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
}

} // namespace
