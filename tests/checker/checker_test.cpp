// Runs the built astrodrift-check as a teacher would, on codes made by the game and on
// malformed ones, and checks what it prints and its exit status.

#include "support/scripted_random.h"
#include "window/score_code.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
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

// Arguments go to the program as they are, without a shell, so any bytes can be passed.
CheckerRun RunChecker(const std::vector<std::string> &args)
{
    char outName[] = "/tmp/astrodrift-check-out-XXXXXX";
    char errName[] = "/tmp/astrodrift-check-err-XXXXXX";
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    EXPECT_GE(outFd, 0);
    EXPECT_GE(errFd, 0);
    ::unlink(outName);
    ::unlink(errName);

    std::string program = ASTRODRIFT_CHECK_PATH;
    std::vector<char *> argv {program.data()};
    std::vector<std::string> copies(args);
    for (std::string &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFd, STDERR_FILENO);
    pid_t pid = 0;
    CheckerRun run;
    const int spawned
        = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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
        codes.push_back(ScoreCode(c.initial, c.seconds, random));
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
        {std::string("KQPT-J") + FastTimeMarker + DigitTable[1] + DigitTable[2] + DigitTable[3]
             + "-WMRA",
         "the fast-time marker says under 100 seconds"},
        {std::string("KQPT-J") + DigitTable[4] + DigitTable[5] + "-WMRA",
         "the fast-time marker is missing"},
        {std::string("KQPT-J") + DigitTable[1] + "x" + DigitTable[3] + "-WMRA",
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
    const std::string good = ScoreCode("J", 150, random);
    const CheckerRun run = RunChecker({"KQPT-J-WMRA", good});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + ": initial J, time 150 seconds (no fast-time marker)\n");
    EXPECT_NE(run.err.find("KQPT-J-WMRA"), std::string::npos);
}

TEST(Checker, ReportsUsageErrorsWithStatusTwo)
{
    const std::vector<std::vector<std::string>> cases {
        {}, {"--bogus"}, {"-x", "KQPT-J-WMRA"}, {"--"}};
    for (const auto &args : cases) {
        SCOPED_TRACE(args.empty() ? "(no arguments)" : args.front());
        const CheckerRun run = RunChecker(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: astrodrift-check CODE..."), std::string::npos);
    }
}

TEST(Checker, PrintsUsageOnRequest)
{
    const CheckerRun run = RunChecker({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.starts_with("usage: astrodrift-check CODE..."));
    EXPECT_EQ(run.err, "");
}

TEST(Checker, TakesACodeAfterDoubleDashEvenIfItLooksLikeAnOption)
{
    const CheckerRun run = RunChecker({"--", "--help"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("\"--help\""), std::string::npos) << run.err;
}

} // namespace
} // namespace astrodrift
