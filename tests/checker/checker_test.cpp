// The checker on codes made by the game and on malformed ones, and how it finds its key.

#include "checker/race_time.h"
#include "checker_run.h"

namespace astrodrift {
namespace {

using namespace checker_test;

TEST(Checker, PrintsTheInitialAndTimeOfCodesTheGameMade)
{
    struct Case
    {
        std::string initial;
        int seconds;
        std::string reading;
    };
    const std::vector<Case> cases {
        {"J", 62, "initial J, time 62 seconds (fast-time marker present), seal holds"},
        {"J", LeastRaceSeconds,
         "initial J, time " + std::to_string(LeastRaceSeconds)
             + " seconds (fast-time marker present), seal holds"},
        {"M", 123, "initial M, time 123 seconds (no fast-time marker), seal holds"},
        {"-", 100, "initial -, time 100 seconds (no fast-time marker), seal holds"},
        {"\U0001F680", 499,
         "initial \U0001F680 (U+1F680), time 499 seconds (no fast-time marker), seal holds"},
        {"\u00C9", 99,
         "initial \u00C9 (U+00C9), time 99 seconds (fast-time marker present), seal holds"},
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

// A malformed code gives status 1, nothing on standard output and a single line on standard error.
// Each one is run alone, so that its message can't be confused with another's.
TEST(Checker, ExplainsEachMalformedCodeInOneLineAndFails)
{
    // The first two codes both have 11 characters, yet the one without hyphens is told about those
    // and not about its length. The digit letters spell 123 with a marker, 45 without one, and
    // 1x3, where the x is character 8 of the code. The literal with \xFF is split in two because a
    // hex escape has no length limit and would take in the A and B after it.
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
        // The first line break must also be the last character. With empty text both sides would
        // be npos and compare equal, so it is the starts_with check above that demands a message
        // at all.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
    }
}

// A code is echoed in the error message, so raw control characters in it could clear the terminal
// or reorder the line. Such bytes must come out as visible \x escapes, while ordinary letters
// outside ASCII stay readable.
TEST(Checker, ShowsControlsAndInvisibleMarksEscapedWhenEchoingACode)
{
    // The four cases are a terminal escape sequence, a right-to-left override, a byte that is not
    // UTF-8 and an accented letter. The override U+202E is three bytes in UTF-8, so it shows as
    // three escapes, \xe2\x80\xae; the accented letter is printed unchanged.
    const std::vector<std::pair<std::string, std::string>> cases {
        {"KQPT-\x1b[2J-WMRA", "KQPT-\\x1b[2J-WMRA"},
        {"KQPT-\u202EAB-WMRA", "KQPT-\\xe2\\x80\\xaeAB-WMRA"},
        {"KQPT-\xFF"
         "AB-WMRA",
         "KQPT-\\xffAB-WMRA"},
        {"KQPT-\u00C9AB-WMRA", "KQPT-\u00C9AB-WMRA"},
    };
    for (const auto &[code, shown] : cases) {
        SCOPED_TRACE(shown);
        const CheckerRun run = RunChecker({code});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: \"" + shown + "\": ")) << run.err;
    }
}

// ScoreCode makes these codes, so their form is right and it is the time alone that gets them
// refused.
TEST(Checker, ReportsACodeWhoseTimeNoRaceCanHaveAsNotFromARace)
{
    // The values lie just outside the accepted range, LeastRaceSeconds to 499, and at the far ends
    // of what a code can carry. Zero has a message of its own, 1 checks the singular "second", and
    // 9999 fills the four letters a time may have.
    const std::vector<std::pair<int, std::string>> cases {
        {0, "not from a race: the code carries 0 seconds, and a race takes at least one move"},
        {1,
         "faster than any race can be: the code carries 1 second, and no race from any start "
         "takes less than "
             + std::to_string(LeastRaceSeconds) + " seconds"},
        {LeastRaceSeconds - 1,
         "faster than any race can be: the code carries " + std::to_string(LeastRaceSeconds - 1)
             + " seconds, and no race from any start takes less than "
             + std::to_string(LeastRaceSeconds) + " seconds"},
        {500,
         "not from a race: the code carries 500 seconds, and no race lasts longer than 499 "
         "seconds"},
        {9999, "the code carries 9999 seconds"},
    };
    for (const auto &[seconds, reason] : cases) {
        SCOPED_TRACE(seconds);
        ScriptedRandom random(DrawsFor("KQPTWMRA"));
        const std::string code = ScoreCode("J", seconds, random, TestKey());
        const CheckerRun run = RunChecker({code});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: \"" + code + "\": ")) << run.err;
        EXPECT_NE(run.err.find(reason), std::string::npos) << run.err;
    }
}

TEST(Checker, ReadsEveryCodeAndFailsWhenAnyIsMalformed)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string good = ScoreCode("J", 150, random, TestKey());
    const CheckerRun run = RunChecker({"KQPT-J-WMRA", good});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + ": initial J, time 150 seconds (no fast-time marker), seal holds\n");
    EXPECT_NE(run.err.find("KQPT-J-WMRA"), std::string::npos);
}

// A code made up from another (a new time, another initial) or mistyped is refused; a key file
// from before the seal reads codes as they were read then, and says they carry no seal.
TEST(Checker, RefusesACodeWhoseSealDoesNotHoldAndSaysWhenTheKeyHasNone)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("J", 150, random, TestKey()); // KQPT-JLNP-....
    const std::string unsealedFile = (Folder().Root() / "unsealed-test-key").string();
    std::string newTime = code;
    newTime[7] = TestKey().digits[4]; // 140 seconds
    std::string otherInitial = code;
    otherInitial[5] = 'M';
    std::string mistyped = code;
    mistyped[12] = mistyped[12] == 'A' ? 'B' : 'A';
    for (const std::string &forged : {newTime, otherInitial, mistyped}) {
        SCOPED_TRACE(forged);
        const CheckerRun run = RunChecker({forged});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "astrodrift-check: \"" + forged + "\": not a code this game made\n");
    }

    ScriptedRandom draws(DrawsFor("KQPTWMRA"));
    const std::string old = ScoreCode("J", 150, draws, UnsealedTestKey()); // KQPT-JLNP-WMRA
    const CheckerRun withOldKey = RunChecker({"--key-file", unsealedFile, old});
    EXPECT_EQ(withOldKey.status, 0) << withOldKey.err;
    EXPECT_EQ(withOldKey.out,
              old + ": initial J, time 150 seconds (no fast-time marker), carries no seal\n");
    // The school's sealed key refuses the old code: it is checked with the old key file.
    EXPECT_EQ(RunChecker({old}).status, 1);
}

TEST(Checker, NewKeyPrintsAFreshSealedKeyFileThatTheCheckerReads)
{
    const CheckerRun first = RunChecker({"--new-key"});
    const CheckerRun second = RunChecker({"--new-key"});
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    const std::optional<ScoreKey> key = ParseScoreKey(first.out);
    ASSERT_TRUE(key.has_value()) << first.out;
    EXPECT_EQ(key->seal.size(), 32u);
    EXPECT_NE(first.out, second.out);

    const std::string file = Folder().Write("new-key", first.out).string();
    ScriptedRandom random(DrawsFor("KQPT"));
    const std::string code = ScoreCode("J", 150, random, *key);
    const CheckerRun run = RunChecker({"--key-file", file, code});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, code + ": initial J, time 150 seconds (no fast-time marker), seal holds\n");

    for (const auto &args :
         std::vector<std::vector<std::string>> {{"--new-key", code},
                                                {"--new-key", "--class", "-"},
                                                {"--new-key", "--key-file", file}}) {
        SCOPED_TRACE(args.back());
        const CheckerRun refused = RunChecker(args);
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
    }
}

// Status 2 means that the checker could not do its work, as opposed to 1 for a code that it read
// and refused.
TEST(Checker, ReportsUsageErrorsWithStatusTwo)
{
    // The list covers no arguments, unknown options, a double dash with no code after it, and
    // option values that are missing or empty. It also covers combinations that don't go together:
    // --csv without --class, and --class with a code besides the sheet.
    const std::vector<std::vector<std::string>> cases {{},
                                                       {"--bogus"},
                                                       {"-x", "KQPT-J-WMRA"},
                                                       {"--"},
                                                       {"KQPT-J-WMRA", "--key-file"},
                                                       {"--key-file=", "KQPT-J-WMRA"},
                                                       {"--key-file", "", "KQPT-J-WMRA"},
                                                       {"--csv", "KQPT-J-WMRA"},
                                                       {"--class"},
                                                       {"--class", ""},
                                                       {"--class", "-", "KQPT-J-WMRA"}};
    for (const auto &args : cases) {
        std::string shown = "(no arguments)";
        // Quotes round each argument keep an empty one visible in the trace.
        for (const std::string &arg : args)
            shown += " \"" + arg + "\"";
        SCOPED_TRACE(shown);
        const CheckerRun run = RunChecker(args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("usage: astrodrift-check [--key-file PATH] CODE..."),
                  std::string::npos);
    }
}

TEST(Checker, PrintsUsageOrVersionOnRequest)
{
    // Help that was asked for goes to standard output with status 0, unlike the same usage text
    // after a mistake, which goes to standard error with status 2.
    for (const char *option : {"--help", "-h"}) {
        const CheckerRun run = RunChecker({option});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("usage: astrodrift-check [--key-file PATH] CODE..."));
        EXPECT_NE(run.out.find("--class FILE"), std::string::npos);
        EXPECT_NE(run.out.find("up to four letters for the time"), std::string::npos);
        EXPECT_EQ(run.err, "");
    }
    // Without a key anywhere, so neither needs one.
    const CheckerRun run = RunChecker({"--version"}, {{"ASTRODRIFT_SCORE_KEY_FILE", "/nowhere"}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("astrodrift-check ") + ASTRODRIFT_VERSION + "\n");
    EXPECT_EQ(run.err, "");
}

// Taken as an option, --help would give status 0 and the usage text. Status 1 and the quoted text
// in the message show that it was read as a code, and a malformed one.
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
    const std::string code = ScoreCode("J", 62, random, ShippedKey());
    const std::string reading
        = code + ": initial J, time 62 seconds (fast-time marker present), seal holds\n";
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

TEST(Checker, FindsTheShippedKeyBesideItselfInTheBuildTree)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("M", 123, random, ShippedKey());
    const CheckerRun run = RunChecker({code}, {{"ASTRODRIFT_SCORE_KEY_FILE", std::nullopt}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, code + ": initial M, time 123 seconds (no fast-time marker), seal holds\n");
}

// A copy of the program at prefix/bin/astrodrift-check, with nothing else around it.
fs::path ProgramUnder(const fs::path &prefix)
{
    // The prefix must be a relative path. Joining an absolute one such as /usr would discard the
    // test folder on the left, and the copy would go to the real system folder.
    const fs::path program = Folder().Root() / prefix / "bin" / "astrodrift-check";
    fs::create_directories(program.parent_path());
    // If an earlier test run or case left a program at this prefix, it is replaced; without the
    // option copy_file would throw.
    fs::copy_file(ASTRODRIFT_CHECK_PATH, program, fs::copy_options::overwrite_existing);
    return program;
}

TEST(Checker, FindsTheKeyItsPackageInstallsUnderAnyPrefix)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("M", 123, random, TestKey());
    for (const fs::path prefix : {"usr", "usr/local", "opt/astrodrift"}) {
        SCOPED_TRACE(prefix.string());
        const fs::path program = ProgramUnder(prefix);
        const fs::path key = Folder().Root() / prefix / "share/astrodrift-teacher/score-key";
        fs::create_directories(key.parent_path());
        fs::copy_file(Folder().Root() / "test-key", key, fs::copy_options::overwrite_existing);
        const CheckerRun run
            = RunChecker({code}, {{"ASTRODRIFT_SCORE_KEY_FILE", std::nullopt}}, program.string());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out,
                  code + ": initial M, time 123 seconds (no fast-time marker), seal holds\n");
    }
}

// The code given is malformed, which would mean status 1, but without a key it can't be judged, so
// the missing key decides and the status is 2.
TEST(Checker, FailsWithStatusTwoSayingWhereItLookedWhenThereIsNoKey)
{
    const fs::path alone = ProgramUnder("alone");
    const CheckerRun run = RunChecker(
        {"KQPT-J-WMRA"}, {{"ASTRODRIFT_SCORE_KEY_FILE", std::nullopt}}, alone.string());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("astrodrift-check: no score key found (looked for "))
        << run.err;
    // The message has to name the places searched, from the configuration folders to the one
    // beside the program, and then the variable and the option with which a user can point to a
    // key. The std::string conversions give the list a single element type.
    for (const std::string &place :
         {(Folder().Root() / "config/astrodrift/score-key").string(),
          (Folder().Root() / "xdg/astrodrift/score-key").string(),
          (Folder().Root() / "alone/share/astrodrift-teacher/score-key").string(),
          (alone.parent_path() / "score-key").string(), std::string("ASTRODRIFT_SCORE_KEY_FILE"),
          std::string("--key-file PATH")})
        EXPECT_NE(run.err.find(place), std::string::npos) << place;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
}

TEST(Checker, FailsWithStatusTwoNamingAKeyFileItCannotUse)
{
    const std::string malformed = Folder().Write("malformed-key", "ZKRWNCTHXB V V\n").string();
    const std::string missing = (Folder().Root() / "no-such-key").string();
    // A malformed key is given once by the variable and once by the option, and a missing file by
    // the option. In no case may the checker pass over the named file and go on with another key.
    const std::vector<std::pair<std::vector<std::string>, Environment>> cases {
        {{"KQPT-J-WMRA"}, {{"ASTRODRIFT_SCORE_KEY_FILE", malformed}}},
        {{"--key-file", malformed, "KQPT-J-WMRA"}, {}},
        {{"--key-file", missing, "KQPT-J-WMRA"}, {}},
    };
    for (const auto &[args, environment] : cases) {
        // This relies on --key-file being the first argument wherever it is used, with the path
        // right after it. Otherwise the file at fault is the one in the variable, which is the
        // malformed key.
        const std::string &file = args.front() == "--key-file" ? args[1] : malformed;
        SCOPED_TRACE(file);
        const CheckerRun run = RunChecker(args, environment);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(run.err.starts_with("astrodrift-check: " + file + ": ")) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "exactly one line";
    }
}

// The codes are good, so status 2 can come only from the failed output. A teacher's script must
// not take a lost table for a successful run.
TEST(Checker, FailsWithStatusTwoWhenItsOutputCannotBeWritten)
{
    ScriptedRandom random(DrawsFor("KQPTWMRA"));
    const std::string code = ScoreCode("J", 150, random, TestKey());
    const std::string sheet = Folder().Write("class.csv", "Ann Lee," + code + "\n").string();
    // These are the different things the checker prints: a reading, the aligned table, the CSV
    // table, the usage text and the version.
    const std::vector<std::vector<std::string>> commands {
        {code}, {"--class", sheet}, {"--csv", "--class", sheet}, {"--help"}, {"--version"}};
    // A full disk and a closed descriptor fail with different system errors, and the message must
    // give the system's own reason. Deduction for std::pair turns both literals into const char
    // pointers, so the two pairs have the same type although the texts differ in length.
    for (const auto &[output, reason] :
         {std::pair {Streams::Output::FullDisk, "No space left on device"},
          std::pair {Streams::Output::Closed, "Bad file descriptor"}}) {
        for (const auto &args : commands) {
            SCOPED_TRACE(args.front() + " " + reason);
            Streams streams;
            streams.output = output;
            const CheckerRun run = RunChecker(args, {}, ASTRODRIFT_CHECK_PATH, {}, streams);
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.err,
                      std::string("astrodrift-check: cannot write standard output: ") + reason
                          + "\n");
        }
    }
}

} // namespace
} // namespace astrodrift
