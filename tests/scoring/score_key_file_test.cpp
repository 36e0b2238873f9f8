#include "scoring/score_key_file.h"
#include "scoring/score_seal.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace astrodrift {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty text, which the caller has to check for.
std::string ReadText(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ShippedScoreKey, IsTheKeyTheGameAndTheCheckerHaveAlwaysUsed)
{
    const std::string text = ReadText(ASTRODRIFT_SHIPPED_SCORE_KEY);
    ASSERT_FALSE(text.empty()) << ASTRODRIFT_SHIPPED_SCORE_KEY;
    const std::optional<ScoreKey> key = ParseScoreKey(text);
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->digits, "ZKRWNCTHXB");
    EXPECT_EQ(key->marker, 'V');
    EXPECT_EQ(key->seal.size(), SealKeyBytes) << "the shipped key seals its codes";
}

// Every place LoadScoreKey looks in lies in a fresh temporary folder, and the variables that
// point at them are restored afterwards.
class LoadScoreKeyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X in place, so it needs a writable buffer, and pattern holds
        // the real folder name only after the call.
        std::string pattern = (fs::temp_directory_path() / "astrodrift-key-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        for (const char *name : Variables) {
            const char *value = std::getenv(name);
            // An empty optional records that the variable was unset, which differs from set but
            // empty. The text is copied because the pointer from getenv need not outlive the
            // unsetenv that follows.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("HOME", (root_ / "home").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", UserConfig().c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS",
                 (SystemConfig(1).string() + ":" + SystemConfig(2).string()).c_str(), 1);
    }

    void TearDown() override
    {
        // Counts over saved_, not Variables: had SetUp stopped at mkdtemp, saved_ would be empty
        // and the untouched environment would stay as it was. Both share one index, so their order
        // must agree.
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                ::setenv(Variables[i], saved_[i]->c_str(), 1);
            else
                ::unsetenv(Variables[i]);
        }
        // With an error code remove_all does not throw, so a failed clean-up does not fail the
        // test.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fs::path UserConfig() const { return root_ / "config"; }
    fs::path SystemConfig(int n) const { return root_ / ("xdg" + std::to_string(n)); }
    static fs::path KeyIn(const fs::path &configFolder)
    {
        return configFolder / "astrodrift" / "score-key";
    }
    // Where the program lies, and the keys its installs put beside its folder.
    fs::path ProgramFolder() const { return root_ / "prefix" / "bin"; }
    // Matches the relative paths that Load passes: from prefix/bin, "../share1/score-key" leads to
    // prefix/share1/score-key.
    fs::path Installed(int n) const
    {
        return root_ / "prefix" / ("share" + std::to_string(n)) / "score-key";
    }
    // The tests never create prefix/bin, so opening "bin/../share1/score-key" as written would
    // fail on a POSIX system. The loader has to fold the ".." within the text, and the folded path
    // is also what the tests expect as source.
    LoadedScoreKey Load() const
    {
        return LoadScoreKey(ProgramFolder().string(),
                            {"../share1/score-key", "../share2/score-key"});
    }

    static void Write(const fs::path &path, const std::string &text)
    {
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a following Load reads it.
        std::ofstream(path, std::ios::binary) << text;
    }

    static constexpr const char *Variables[]
        = {"ASTRODRIFT_SCORE_KEY_FILE", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"};
    fs::path root_;
    std::vector<std::optional<std::string>> saved_;
};

// Ten different capitals and a marker for the n-th place, so a loaded key tells where it came
// from: the alphabet rotated by n.
std::string KeyLine(int n)
{
    std::string line;
    // For n = 3 this gives "DEFGHIJKLM N"; from n = 16 on it wraps past 'Z'. Eleven letters in a
    // row out of 26 never repeat, so the line is a valid key for any n from 0 up.
    for (int i = 0; i < 11; ++i)
        line += static_cast<char>('A' + (n + i) % 26);
    line.insert(10, " ");
    return line;
}

TEST_F(LoadScoreKeyTest, TakesTheFirstPlaceThatHoldsAKeyFile)
{
    const fs::path named = root_ / "named-key";
    // From first to last in the search order.
    const std::vector<fs::path> places {
        named,        KeyIn(UserConfig()), KeyIn(SystemConfig(1)), KeyIn(SystemConfig(2)),
        Installed(1), Installed(2)};
    // All places are filled first. Each turn of the loop below then removes the file just found,
    // so that the next place has to take over.
    for (std::size_t i = 0; i < places.size(); ++i)
        Write(places[i],
              "# place " + std::to_string(i) + "\n" + KeyLine(static_cast<int>(i)) + "\n");
    ::setenv("ASTRODRIFT_SCORE_KEY_FILE", named.c_str(), 1);

    for (std::size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(places[i].string());
        const LoadedScoreKey loaded = Load();
        ASSERT_TRUE(loaded.key.has_value()) << loaded.problem;
        EXPECT_EQ(loaded.source, places[i].string());
        EXPECT_EQ(loaded.key->digits, KeyLine(static_cast<int>(i)).substr(0, 10));
        EXPECT_EQ(loaded.problem, "");
        fs::remove(places[i]);
        // The variable has to go together with its file, since a named file that is missing is
        // reported as a problem and not passed over.
        if (i == 0)
            ::unsetenv("ASTRODRIFT_SCORE_KEY_FILE");
    }
}

TEST_F(LoadScoreKeyTest, UsesTheHomeConfigFolderWhenXdgConfigHomeIsUnsetEmptyOrRelative)
{
    const fs::path homeKey = KeyIn(root_ / "home" / ".config");
    Write(homeKey, KeyLine(3));
    // A lower place with a different key: if the home folder were skipped, the source would name
    // this file.
    Write(Installed(1), KeyLine(4));
    for (const char *value : {static_cast<const char *>(nullptr), "", "config"}) {
        SCOPED_TRACE(value ? std::string("\"") + value + "\"" : "unset");
        if (value)
            ::setenv("XDG_CONFIG_HOME", value, 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(Load().source, homeKey.string());
    }
}

TEST_F(LoadScoreKeyTest, PassesOverEmptyAndRelativeEntriesOfXdgConfigDirs)
{
    Write(KeyIn(SystemConfig(2)), KeyLine(5));
    Write(KeyIn(root_), KeyLine(6)); // what a relative entry would find from root_
    const fs::path workingFolder = fs::current_path();
    fs::current_path(root_);
    ::setenv("XDG_CONFIG_DIRS", (":.::" + SystemConfig(2).string()).c_str(), 1);
    // Only the source is kept, so the working folder can be put back before TearDown deletes
    // root_.
    const std::string source = Load().source;
    fs::current_path(workingFolder);
    EXPECT_EQ(source, KeyIn(SystemConfig(2)).string());
}

TEST_F(LoadScoreKeyTest, ReportsABrokenFileWithItsPathInsteadOfLookingFurther)
{
    struct Case
    {
        std::string why;
        fs::path path; // where the broken file lies; "named" ones go in the variable
        bool named;
        std::string content; // nothing is written when empty
        std::string problem;
    };
    const std::vector<Case> cases {
        {"malformed, named", root_ / "named", true, "ZKRWNCTHXB\n", "is not a score key"},
        {"malformed, user", KeyIn(UserConfig()), false, "zkrwncthxb v\n", "is not a score key"},
        {"malformed, system", KeyIn(SystemConfig(2)), false, "# nothing\n", "is not a score key"},
        {"malformed, installed", Installed(1), false, "ZKRWNCTHXB V X\n", "is not a score key"},
        {"too large", KeyIn(UserConfig()), false, std::string(70000, '#'), "too large"},
        {"named but missing", root_ / "missing", true, "", "No such file"},
        {"a control byte in the path", root_ / "line\nbreak", true, "", "line\\x0abreak"},
        {"a folder", root_ / "folder", true, "", "is not a file"},
    };
    Write(Installed(2), KeyLine(7)); // a good key further down, which must not be used
    for (const Case &c : cases) {
        SCOPED_TRACE(c.why);
        if (!c.content.empty())
            Write(c.path, c.content);
        // The label itself selects this step. Under another label the folder would not be made,
        // and the case would report a missing file.
        if (c.why == "a folder")
            fs::create_directories(c.path);
        if (c.named)
            ::setenv("ASTRODRIFT_SCORE_KEY_FILE", c.path.c_str(), 1);

        const LoadedScoreKey loaded = Load();
        EXPECT_FALSE(loaded.key.has_value());
        EXPECT_EQ(loaded.source, c.path.string());
        EXPECT_NE(loaded.problem.find(c.problem), std::string::npos) << loaded.problem;
        // For a path with a line break the message shows \x0a in its place, so it cannot begin
        // with the raw path.
        if (c.path.string().find('\n') == std::string::npos) {
            EXPECT_TRUE(loaded.problem.starts_with(c.path.string() + ": ")) << loaded.problem;
        }
        EXPECT_EQ(loaded.problem.find('\n'), std::string::npos) << "one line only";

        ::unsetenv("ASTRODRIFT_SCORE_KEY_FILE");
        // A file left in the user folder would be found before the system and installed places of
        // the following cases.
        fs::remove_all(c.path);
    }
}

TEST_F(LoadScoreKeyTest, SaysWhereItLookedWhenNoPlaceHoldsAKey)
{
    const LoadedScoreKey loaded = Load();
    EXPECT_FALSE(loaded.key.has_value());
    EXPECT_EQ(loaded.source, "");
    // Places are listed in search order and end with the program's own folder. The variable's
    // place is absent because the variable is unset here.
    const std::string expected = "no score key found (looked for " + KeyIn(UserConfig()).string()
        + ", " + KeyIn(SystemConfig(1)).string() + ", " + KeyIn(SystemConfig(2)).string() + ", "
        + Installed(1).string() + ", " + Installed(2).string() + ", "
        + (ProgramFolder() / "score-key").string()
        + "); set ASTRODRIFT_SCORE_KEY_FILE to the key file";
    EXPECT_EQ(loaded.problem, expected);
}

TEST_F(LoadScoreKeyTest, FindsTheInstalledKeyBesideTheProgramUnderAnyPrefix)
{
    for (const fs::path prefix : {"usr", "usr/local", "opt/astrodrift", "home/ann/.local"}) {
        SCOPED_TRACE(prefix.string());
        const fs::path key = root_ / prefix / "share/astrodrift/score-key";
        Write(key, KeyLine(8));
        const LoadedScoreKey loaded
            = LoadScoreKey((root_ / prefix / "bin").string(), {"../share/astrodrift/score-key"});
        EXPECT_TRUE(loaded.key.has_value()) << loaded.problem;
        EXPECT_EQ(loaded.source, key.string());
    }
}

// A FIFO would make open() wait for a writer for ever. The search runs on a thread of its own
// here, so that a search that waits shows as a failure: the test then opens the FIFO's other
// end, which lets the waiting open() return.
TEST_F(LoadScoreKeyTest, RefusesAFifoOrDeviceWithoutWaitingOnIt)
{
    const fs::path fifo = root_ / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The second case reaches the FIFO through a symbolic link, so the check must look at what the
    // link leads to. /dev/zero opens at once but never ends, so reading it to the end would not
    // finish.
    const std::vector<std::pair<fs::path, bool>> cases {
        {fifo, true}, {KeyIn(UserConfig()), false}, {"/dev/zero", true}};
    fs::create_directories(KeyIn(UserConfig()).parent_path());
    fs::create_symlink(fifo, KeyIn(UserConfig()));
    for (const auto &[path, named] : cases) {
        SCOPED_TRACE(path.string());
        if (named)
            ::setenv("ASTRODRIFT_SCORE_KEY_FILE", path.c_str(), 1);
        else
            ::unsetenv("ASTRODRIFT_SCORE_KEY_FILE");
        // The async policy is needed: under the default one the call may be deferred, and then
        // wait_for would neither start it nor report it ready.
        std::future<LoadedScoreKey> search = std::async(std::launch::async, [&] { return Load(); });
        if (search.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "the search waits on " << path;
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            search.wait();
            ::close(writer);
        }
        const LoadedScoreKey loaded = search.get();
        EXPECT_FALSE(loaded.key.has_value());
        EXPECT_EQ(loaded.source, path.string());
        EXPECT_NE(loaded.problem.find("is not a file"), std::string::npos) << loaded.problem;
    }
}

} // namespace
} // namespace astrodrift
