#pragma once

// Runs the built astrodrift-check as a teacher would and collects what it prints and its exit
// status. Each run gets its key from a key file the tests write, unless a test is about finding
// the key.

#include "scoring/score_code.h"
#include "support/scripted_random.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace astrodrift::checker_test {

struct CheckerRun
{
    int status = -1;
    std::string out;
    std::string err;
};

inline std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    ::lseek(fd, 0, SEEK_SET);
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

namespace fs = std::filesystem;

// The tests' key, unlike the shipped one, so a checker that ignored the key file would fail;
// it seals its codes, as the shipped one does.
constexpr std::string_view TestKeyLine = "PLMOKNIJBU H";
constexpr std::string_view TestSealLine
    = "seal 0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0";

inline const ScoreKey &TestKey()
{
    static const ScoreKey key
        = *ParseScoreKey(std::string(TestKeyLine) + "\n" + std::string(TestSealLine));
    return key;
}

// The tests' key without its seal line, as a key file from before the seal.
inline const ScoreKey &UnsealedTestKey()
{
    static const ScoreKey key = *ParseScoreKey(TestKeyLine);
    return key;
}

inline const ScoreKey &ShippedKey()
{
    static const ScoreKey key = [] {
        std::ifstream file(ASTRODRIFT_SHIPPED_SCORE_KEY);
        const std::string text((std::istreambuf_iterator<char>(file)), {});
        return *ParseScoreKey(text);
    }();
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
        Write("test-key",
              "# the tests' key\n" + std::string(TestKeyLine) + "\n" + std::string(TestSealLine)
                  + "\n");
        Write("unsealed-test-key",
              "# the tests' key before the seal\n" + std::string(TestKeyLine) + "\n");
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

inline const Scratch &Folder()
{
    static const Scratch scratch;
    return scratch;
}

using Environment = std::map<std::string, std::optional<std::string>>;

// The checker's environment: this process's, with the key places inside the scratch folder
// and the tests' key file named, then the overrides (nullopt removes a variable).
inline std::vector<std::string> ChildEnvironment(const Environment &overrides)
{
    Environment variables {
        {"ASTRODRIFT_SCORE_KEY_FILE", (Folder().Root() / "test-key").string()},
        {"XDG_CONFIG_HOME", (Folder().Root() / "config").string()},
        {"XDG_CONFIG_DIRS", (Folder().Root() / "xdg").string()},
        {"HOME", Folder().Root().string()},
        // Names sort the same on every machine the tests run on, and the messages are English.
        {"LC_ALL", "C.UTF-8"},
        {"LANGUAGE", std::nullopt},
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

// Where the checker's standard streams lead: files the test reads back, unless a test closes
// one or sends the output to a full disk.
struct Streams
{
    bool inputClosed = false;
    enum class Output { File, FullDisk, Closed } output = Output::File;
};

// Arguments go to the program as they are, without a shell, so any bytes can be passed.
// standardInput is what the checker reads from its standard input.
inline CheckerRun RunChecker(const std::vector<std::string> &args,
                             const Environment &overrides = {},
                             std::string program = ASTRODRIFT_CHECK_PATH,
                             const std::string &standardInput = {}, Streams streams = {})
{
    char inName[] = "/tmp/astrodrift-check-in-XXXXXX";
    char outName[] = "/tmp/astrodrift-check-out-XXXXXX";
    char errName[] = "/tmp/astrodrift-check-err-XXXXXX";
    const int inFd = ::mkstemp(inName);
    const int outFd = ::mkstemp(outName);
    const int errFd = ::mkstemp(errName);
    EXPECT_GE(inFd, 0);
    EXPECT_GE(outFd, 0);
    EXPECT_GE(errFd, 0);
    ::unlink(inName);
    ::unlink(outName);
    ::unlink(errName);
    EXPECT_EQ(::write(inFd, standardInput.data(), standardInput.size()),
              static_cast<ssize_t>(standardInput.size()));
    ::lseek(inFd, 0, SEEK_SET);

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
    if (streams.inputClosed)
        posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, inFd, STDIN_FILENO);
    if (streams.output == Streams::Output::Closed)
        posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
    else if (streams.output == Streams::Output::FullDisk)
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
    else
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
    ::close(inFd);
    ::close(outFd);
    ::close(errFd);
    return run;
}

inline std::vector<double> DrawsFor(std::string_view letters)
{
    std::vector<double> draws;
    for (char letter : letters)
        draws.push_back((letter - 'A' + 0.5) / 26.0);
    return draws;
}

// The code the game makes with the tests' key for an initial and a time, with the eight random
// letters given.
inline std::string CodeWithLetters(const std::string &initial, int seconds,
                                   std::string_view letters)
{
    ScriptedRandom random(DrawsFor(letters));
    return ScoreCode(initial, seconds, random, TestKey());
}

} // namespace astrodrift::checker_test
