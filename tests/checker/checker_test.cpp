// Runs the built astrodrift-check as a teacher would, on codes made by the game and on
// malformed ones, and checks what it prints and its exit status. Each run gets its key from a
// key file the test writes, unless the test is about finding the key.

#include "support/scripted_random.h"
#include "scoring/score_code.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace astrodrift {
namespace {

struct CheckerRun
{
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

namespace fs = std::filesystem;

// The tests' key, unlike the shipped one, so a checker that ignored the key file would fail.
constexpr std::string_view TestKeyLine = "PLMOKNIJBU H";

const ScoreKey &TestKey()
{
    static const ScoreKey key = *ParseScoreKey(TestKeyLine);
    return key;
}

const ScoreKey &ShippedKey()
{
    static const ScoreKey key = *ParseScoreKey("ZKRWNCTHXB V");
    return key;
}

// Variables that choose where the checker looks for its key; a run sets them itself.
constexpr std::string_view KeyVariables[]
    = {"ASTRODRIFT_SCORE_KEY_FILE", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "HOME"};

// A temporary folder with the tests' key file and empty configuration folders, removed at the
// end of the test program.
class Scratch
{
public:
    Scratch()
    {
        std::string pattern = (fs::temp_directory_path() / "astrodrift-check-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        root_ = pattern;
        fs::create_directories(root_ / "config");
        fs::create_directories(root_ / "xdg");
        Write("test-key", "# the tests' key\n" + std::string(TestKeyLine) + "\n");
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;

    fs::path Write(const std::string &name, const std::string &text) const
    {
        std::ofstream(root_ / name, std::ios::binary) << text;
        return root_ / name;
    }
    const fs::path &Root() const { return root_; }

private:
    fs::path root_;
};

const Scratch &Folder()
{
    static const Scratch scratch;
    return scratch;
}

using Environment = std::map<std::string, std::optional<std::string>>;

// The checker's environment: this process's, with the key places inside the scratch folder
// and the tests' key file named, then the overrides (nullopt removes a variable).
std::vector<std::string> ChildEnvironment(const Environment &overrides)
{
    Environment variables {
        {"ASTRODRIFT_SCORE_KEY_FILE", (Folder().Root() / "test-key").string()},
        {"XDG_CONFIG_HOME", (Folder().Root() / "config").string()},
        {"XDG_CONFIG_DIRS", (Folder().Root() / "xdg").string()},
        {"HOME", Folder().Root().string()},
    };
    for (const auto &[name, value] : overrides)
        variables[name] = value;
    std::vector<std::string> entries;
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text = *entry;
        const std::string_view name = text.substr(0, text.find('='));
        if (std::find(std::begin(KeyVariables), std::end(KeyVariables), name)
                == std::end(KeyVariables)
            && !variables.contains(std::string(name)))
            entries.emplace_back(text);
    }
    for (const auto &[name, value] : variables) {
        if (value)
            entries.push_back(name + "=" + *value);
    }
    return entries;
}

// Arguments go to the program as they are, without a shell, so any bytes can be passed.
CheckerRun RunChecker(const std::vector<std::string> &args, const Environment &overrides = {},
                      std::string program = ASTRODRIFT_CHECK_PATH)
{
    char outName[] = "/tmp/astrodrift-check-out-XXXXXX";
    char errName[] = "/tmp/astrodrift-check-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    EXPECT_GE(outFd, 0);
    EXPECT_GE(errFd, 0);
    ::unlink(outName);
    ::unlink(errName);

    std::vector<char *> argv {program.data()};
    std::vector<std::string> copies(args);
    for (std::string &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = ChildEnvironment(overrides);
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = 0;
    CheckerRun run;
    const int spawned
        = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(spawned, 0) << program;
    if (spawned == 0) {
        int wait = 0;
        ::waitpid(pid, &wait, 0);
        run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    }
    run.out = ReadAll(outFd);
    run.err = ReadAll(errFd);
    ::close(outFd);
    ::close(errFd);
    return run;
}

std::vector<double> DrawsFor(std::string_view letters)
{
    std::vector<double> draws;
    for (char letter : letters)
        draws.push_back((letter - 'A' + 0.5) / 26.0);
    return draws;
}

TEST(Checker, PrintsTheInitialAndTimeOfCodesTheGameMade)
{
    struct Case
    {
        std::string initial;
        int seconds;
        std::string reading;
    };
    const std::vector<Case> cases {
        {"J", 12, "initial J, time 12 seconds (fast-time marker present)"},
        {"J", 1, "initial J, time 1 second (fast-time marker present)"},
        {"M", 123, "initial M, time 123 seconds (no fast-time marker)"},
        {" ", 100, "initial ' ' (a blank), time 100 seconds (no fast-time marker)"},
        {"\u00C9", 99, "initial \u00C9 (U+00C9), time 99 seconds (fast-time marker present)"},
    };
    std::vector<std::string> codes;
    std::string expected;
    ScriptedRandom random;
    for (const Case &c : cases) {
        random.Append(DrawsFor("KQPTWMRA"));
        codes.push_back(ScoreCode(c.initial, c.seconds, random, TestKey()));
        expected += codes.back() + ": " + c.reading + "\n";
    }
    const CheckerRun run = RunChecker(codes);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
}

TEST(Checker, ExplainsEachMalformedCodeInOneLineAndFails)
{
    const std::vector<std::pair<std::string, std::string>> cases {
        {"KQPT-J-WMRA", "wrong length"},
        {"KQPTJ12WMRA", "no hyphens"},
        {"kqpt-JAAA-WMRA", "character 1 ('k') should be a random capital letter"},
        {"KQPT-J" + std::string(1, TestKey().marker) + DigitLetter('1', TestKey())
             + DigitLetter('2', TestKey()) + DigitLetter('3', TestKey()) + "-WMRA",
         "the fast-time marker says under 100 seconds"},
        {"KQPT-J" + DigitLetter('4', TestKey()) + DigitLetter('5', TestKey()) + "-WMRA",
         "the fast-time marker is missing"},
        {"KQPT-J" + DigitLetter('1', TestKey()) + "x" + DigitLetter('3', TestKey()) + "-WMRA",
         "character 8 ('x') is not a letter of the digit table"},
        {"KQPT-\xFF"
         "AB-WMRA",
         "not UTF-8 text: byte 6"},
    };
    for (const auto &[code, reason] : cases) {
        SCOPED_TRACE(code);
        const CheckerRun run = RunChecker({code});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: \"")) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
    }
}

TEST(Checker, ShowsBytesOutsideVisibleAsciiEscapedWhenEchoingACode)
{
    const CheckerRun run = RunChecker({"KQPT-\x1b[2J-WMRA"});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.starts_with("astrodrift-check: \"KQPT-\\x1b[2J-WMRA\": ")) << run.err;
}

TEST(Checker, ReadsEveryCodeAndFailsWhenAnyIsMalformed)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string good = ScoreCode("J", 150, random, TestKey());
    const CheckerRun run = RunChecker({"KQPT-J-WMRA", good});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + ": initial J, time 150 seconds (no fast-time marker)\n");
    EXPECT_NE(run.err.find("KQPT-J-WMRA"), std::string::npos);
}

TEST(Checker, ReportsUsageErrorsWithStatusTwo)
{
    const std::vector<std::vector<std::string>> cases {
        {}, {"--bogus"}, {"-x", "KQPT-J-WMRA"}, {"--"}, {"KQPT-J-WMRA", "--key-file"}};
    for (const auto &args : cases) {
        SCOPED_TRACE(args.empty() ? "(no arguments)" : args.front());
        const CheckerRun run = RunChecker(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: astrodrift-check [--key-file PATH] CODE..."),
                  std::string::npos);
    }
}

TEST(Checker, PrintsUsageOnRequest)
{
    const CheckerRun run = RunChecker({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: astrodrift-check [--key-file PATH] CODE..."));
    EXPECT_EQ(run.err, "");
}

TEST(Checker, TakesACodeAfterDoubleDashEvenIfItLooksLikeAnOption)
{
    const CheckerRun run = RunChecker({"--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"--help\""), std::string::npos) << run.err;
}

TEST(Checker, ReadsCodesWithTheKeyFileGivenByTheOptionOverTheVariable)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("J", 42, random, ShippedKey());
    const std::string reading = code + ": initial J, time 42 seconds (fast-time marker present)\n";
    const std::string shipped = ASTRODRIFT_SHIPPED_SCORE_KEY;
    for (const auto &args : std::vector<std::vector<std::string>> {{"--key-file", shipped, code},
                                                                   {"--key-file=" + shipped, code},
                                                                   {code, "--key-file", shipped}}) {
        SCOPED_TRACE(args.front());
        const CheckerRun run = RunChecker(args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, reading);
    }
    // The variable names the tests' own key, which reads the same code differently.
    EXPECT_NE(RunChecker({code}).out, reading);
    EXPECT_EQ(RunChecker({code}, {{"ASTRODRIFT_SCORE_KEY_FILE", shipped}}).out, reading);
}

// Only true while no key is installed on this machine for the checker; the installed one
// comes before the build tree's.
bool InstalledKeyIsAbsent()
{
    return !fs::exists(ASTRODRIFT_CHECK_INSTALLED_SCORE_KEY);
}

TEST(Checker, FindsTheShippedKeyBesideItselfInTheBuildTree)
{
    if (!InstalledKeyIsAbsent())
        GTEST_SKIP() << ASTRODRIFT_CHECK_INSTALLED_SCORE_KEY << " is installed";
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("M", 123, random, ShippedKey());
    const CheckerRun run = RunChecker({code}, {{"ASTRODRIFT_SCORE_KEY_FILE", std::nullopt}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, code + ": initial M, time 123 seconds (no fast-time marker)\n");
}

TEST(Checker, FailsWithStatusTwoSayingWhereItLookedWhenThereIsNoKey)
{
    if (!InstalledKeyIsAbsent())
        GTEST_SKIP() << ASTRODRIFT_CHECK_INSTALLED_SCORE_KEY << " is installed";
    // A copy of the program in a folder without the build tree's key beside it.
    const fs::path alone = Folder().Root() / "bin" / "astrodrift-check";
    fs::create_directories(alone.parent_path());
    fs::copy_file(ASTRODRIFT_CHECK_PATH, alone, fs::copy_options::overwrite_existing);
    const CheckerRun run = RunChecker(
        {"KQPT-J-WMRA"}, {{"ASTRODRIFT_SCORE_KEY_FILE", std::nullopt}}, alone.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("astrodrift-check: no score key found (looked for "))
        << run.err;
    for (const std::string &place :
         {(Folder().Root() / "config/astrodrift/score-key").string(),
          (Folder().Root() / "xdg/astrodrift/score-key").string(),
          std::string(ASTRODRIFT_CHECK_INSTALLED_SCORE_KEY),
          (alone.parent_path() / "score-key").string(), std::string("ASTRODRIFT_SCORE_KEY_FILE"),
          std::string("--key-file PATH")})
        EXPECT_NE(run.err.find(place), std::string::npos) << place;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
}

TEST(Checker, FailsWithStatusTwoNamingAKeyFileItCannotUse)
{
    const std::string malformed = Folder().Write("malformed-key", "ZKRWNCTHXB V V\n").string();
    const std::string missing = (Folder().Root() / "no-such-key").string();
    const std::vector<std::pair<std::vector<std::string>, Environment>> cases {
        {{"KQPT-J-WMRA"}, {{"ASTRODRIFT_SCORE_KEY_FILE", malformed}}},
        {{"--key-file", malformed, "KQPT-J-WMRA"}, {}},
        {{"--key-file", missing, "KQPT-J-WMRA"}, {}},
    };
    for (const auto &[args, environment] : cases) {
        const std::string &file = args.front() == "--key-file" ? args[1] : malformed;
        SCOPED_TRACE(file);
        const CheckerRun run = RunChecker(args, environment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: " + file + ": ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
    }
}

} // namespace
} // namespace astrodrift
