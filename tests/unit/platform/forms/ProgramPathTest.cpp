/*
 * Checks how the program's own path is found and how the name of a page file beside it is built.
 * LocalPagePath keeps everything up to and including the last slash and appends the page name, and
 * ProgramFilePath must give the same absolute, executable path whatever the working directory.
 */
#include "ProgramPath.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct PathCase {
    const char* program;
    const char* page;
    const char* expected;
};

// Lets the test framework print a failing case as its quoted program path.
void PrintTo(const PathCase& c, std::ostream* os) { *os << '"' << c.program << '"'; }

class LocalPagePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(LocalPagePathTest, CutsAtTheLastSlashAndAppendsThePage)
{
    EXPECT_EQ(platform::LocalPagePath(GetParam().program, GetParam().page), GetParam().expected);
}

// No characters are escaped or normalised. A program name with no slash, or an empty one, gives
// the page name alone, and "/tavrinex" keeps its root slash.
INSTANTIATE_TEST_SUITE_P(
    Paths, LocalPagePathTest,
    ::testing::Values(
        PathCase{"/opt/tavrinex/tavrinex", "index.html", "/opt/tavrinex/index.html"},
        PathCase{"/home/jan/Moje programy/tavrinex", "index.html", "/home/jan/Moje programy/index.html"},
        PathCase{"/home/jan/kurz #1 100%/tavrinex", "doporucit.html", "/home/jan/kurz #1 100%/doporucit.html"},
        PathCase{"/home/jiří/Stažené/tavrinex", "index.html", "/home/jiří/Stažené/index.html"},
        // Backslash and colon are ordinary characters in a file name here.
        PathCase{"/srv/a\\b:c/tav\\rinex", "index.html", "/srv/a\\b:c/index.html"},
        PathCase{"/tavrinex", "index.html", "/index.html"},
        PathCase{"tavrinex", "index.html", "index.html"},
        PathCase{"", "index.html", "index.html"},
        // Nothing is normalised.
        PathCase{"/opt/./x/../tavrinex", "index.html", "/opt/./x/../index.html"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(ProgramFilePath, IsTheRealPathOfThisProgramWhateverTheWorkingDirectory)
{
    const std::string before = platform::ProgramFilePath();
    char* cwd = getcwd(nullptr, 0);
    // The working directory changes to the root, so a relative answer would differ from the first
    // call.
    ASSERT_EQ(chdir("/"), 0);
    const std::string after = platform::ProgramFilePath();
    // The original directory is restored before the comparison, so later tests run where they
    // started.
    ASSERT_EQ(chdir(cwd), 0);
    free(cwd);
    EXPECT_EQ(before, after);
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), '/');
    // X_OK confirms the path names a file this process may execute, not merely a string that
    // starts with a slash.
    EXPECT_EQ(access(before.c_str(), X_OK), 0);
}

} // namespace
