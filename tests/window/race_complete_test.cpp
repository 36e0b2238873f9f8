/*
 * Plays whole races in the real window through clicks and keys, then checks the race-complete
 * panel: its message, the name entry and the score code made from the name. The last test covers
 * the help box. Random numbers come from a script shared by the whole test: Open takes the start
 * draws, and draws for a code or a new game must be appended before the click that uses them. Some
 * tests fly a full route, while others edit the flight record so that a single coast completes the
 * race.
 */
#include "game/help_pages.h"
#include "scoring/name_initial.h"
#include "scoring/race_rating.h"
#include "scoring/score_code.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <optional>
#include <variant>

namespace astrodrift {
namespace {

class RaceCompleteTest : public WindowFixture
{
protected:
    QPlainTextEdit *HelpBox() { return Find<QPlainTextEdit>("Help"); }
};

TEST_F(RaceCompleteTest, TheRecordRouteFlownByClicksOpensThePanelWithItsRating)
{
    Open(RecordRoute.startDraws);
    Click("ButOk(0)");
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves)) {
        // Checked before each move, so the panel may open only after the last move of the route.
        ASSERT_FALSE(Visible("FrameWin")) << "the race ended before the route did";
        Play(move);
    }
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(flight.BeamsBroken, 7);
    EXPECT_EQ(flight.Fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(Caption("LabTime"), QStringLiteral("Time: %1s").arg(RecordRoute.expectedSeconds));
    ASSERT_TRUE(Visible("FrameWin"));
    EXPECT_EQ(Caption("LabOver(0)").toStdString(),
              RaceCompleteMessage(RecordRoute.expectedSeconds));
    EXPECT_TRUE(Button("ButOver")->isEnabled());
}

TEST_F(RaceCompleteTest, TypingANameAfterOkNeverFliesTheShip)
{
    Open(RecordRoute.startDraws);
    Click("ButOk(0)");
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        Play(move);
    ASSERT_TRUE(Visible("FrameWin"));
    QLineEdit *name = Find<QLineEdit>("TextOver");
    QTest::keyClicks(name, "Ann");
    random->Append(std::vector<double>(8, 0.5)); // the code's eight letters
    Click("ButOver");
    const QString code = Caption("LabOver(2)");
    // Without a finished code the later comparison with this caption would prove nothing.
    ASSERT_NE(code, "Your Code is: ");
    const int steps = flight.StepIndex;
    // The three read-outs are joined so that one comparison shows whether a stray key changed
    // speed, time or fuel.
    const QString readouts = Caption("LabVelocity") + Caption("LabTime") + Caption("LabFuel");

    // After "OK" the focus stays in the name box, and a second name goes there.
    EXPECT_EQ(QApplication::focusWidget(), name);
    QTest::keyClicks(QApplication::focusWidget(), "Sam");
    // Printable keys typed on a flight button go into the name box too, W, A, S and D
    // included.
    Button("ButAcc(1)")->setFocus();
    // The focus widget is looked up once, so all six characters are sent to the flight button. The
    // space matters as much as the letters, because Qt presses a focused button with it.
    QTest::keyClicks(QApplication::focusWidget(), "wasd 7");
    EXPECT_EQ(flight.StepIndex, steps);
    EXPECT_EQ(Caption("LabVelocity") + Caption("LabTime") + Caption("LabFuel"), readouts);
    EXPECT_EQ(Caption("LabOver(2)"), code);
    // Ann, Sam and the six characters sent to the button, in that order: nothing is lost or
    // doubled on the way.
    EXPECT_EQ(name->text(), "AnnSamwasd 7");
    EXPECT_EQ(QApplication::focusWidget(), name);

    // The arrows still fly when no text box has the focus.
    Button("ButAcc(1)")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(flight.StepIndex, steps + 1);
}

TEST_F(RaceCompleteTest, ACrashThatBreaksTheLastBeamStillCompletesTheRace)
{
    Open(TopEdgeStart);
    // Leaves the flight one coast away from both breaking beam 7 and crashing, so the next click
    // has to handle the two events together.
    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    ASSERT_TRUE(flight.Crashed);
    ASSERT_EQ(flight.BeamsBroken, 7);
    EXPECT_TRUE(Visible("FrameWin"));
    EXPECT_EQ(Caption("LabOver(0)"),
              "Congratulations, you have cleared all 7 beams.  Your time was 1 seconds.  "
              "Sweet!! Under 100 Seconds!!!!  You are an ACE, STARHAND!  -- Oh Yea!");
    // The crash ends the flying, yet the name can still be entered for a code.
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    EXPECT_TRUE(Button("ButOver")->isEnabled());
}

TEST_F(RaceCompleteTest, TheScoreCodeNeedsTwoCharactersAndIsMadeOncePerOpening)
{
    Open(TopEdgeStart);
    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    QLineEdit *name = Find<QLineEdit>("TextOver");

    // One character is too few, so OK must leave the caption bare and stay enabled for another
    // try.
    QTest::keyClicks(name, "j");
    Click("ButOver");
    EXPECT_EQ(Caption("LabOver(2)"), "Your Code is: ");
    EXPECT_TRUE(Button("ButOver")->isEnabled());

    // Eight letters: draws of 0 give A, draws just under 1 give Z.
    random->Append({0, 0, 0, 0, 0.999, 0.999, 0.999, 0.999});
    // The box still holds the j, so the name becomes "jane" and its initial appears in the code as
    // a capital J.
    QTest::keyClicks(name, "ane");
    Click("ButOver");
    // A draw picks a letter by its share of 26: 0 gives index 0, A, and 0.999 * 26 = 25.97 gives
    // index 25, Z. The first four draws fill the first group and the last four fill the last.
    const std::string expected = "AAAA-JVK-ZZZZ";
    EXPECT_EQ(Caption("LabOver(2)").toStdString(), "Your Code is: " + expected);
    EXPECT_FALSE(Button("ButOver")->isEnabled());

    // A turn ends in the completion check again: the panel reopens for a new code, and the
    // code already made stays until then.
    TypeHeading("10");
    // The ship has crashed, and typing a heading now does not enable OK again.
    EXPECT_FALSE(Button("ButOver")->isEnabled());
    // A restart draws a new start position, so its numbers must be in the script before the click.
    random->Append(TopEdgeStart);
    Click("ButRestart");
    EXPECT_EQ(Caption("LabOver(2)"), "Your Code is: ");
    EXPECT_FALSE(Visible("FrameWin"));
}

TEST_F(RaceCompleteTest, WithoutAScoreKeyOkSaysSoInsteadOfMakingACode)
{
    // Must be set before Open, which builds the window with this key.
    keyForWindow = nullptr;
    Open(TopEdgeStart);
    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    QTest::keyClicks(Find<QLineEdit>("TextOver"), "Jane");
    Click("ButOver");
    EXPECT_EQ(Caption("LabOver(2)"), "Your Code is: (no score key is installed)");
    // Only the start draws were scripted, so the refusal must come without asking for the code's
    // letters.
    EXPECT_EQ(random->Remaining(), 0u);
}

TEST_F(RaceCompleteTest, EveryLaterMoveRewritesTheMessageAndReopensTheNameEntry)
{
    Open(TopEdgeStart);
    Click("ButOk(0)");
    // Beams are numbered from 1. The flags and the BeamsBroken count are changed together to keep
    // the record consistent, and the next move then finds the race complete with the ship still
    // able to fly.
    for (int k = 1; k <= 7; ++k)
        flight.BeamActive[k] = false;
    flight.BeamsBroken = 7;
    Click("ButAcc(0)");
    ASSERT_TRUE(Visible("FrameWin"));
    QLineEdit *name = Find<QLineEdit>("TextOver");
    QTest::keyClicks(name, "Ann");
    random->Append({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    Click("ButOver");
    const QString firstCode = Caption("LabOver(2)");
    Click("ButAcc(0)");
    EXPECT_TRUE(Caption("LabOver(0)").contains("Your time was 2 seconds."));
    EXPECT_TRUE(name->text().isEmpty());
    EXPECT_TRUE(Button("ButOver")->isEnabled());
    // Only the name is cleared by the later move; the old code stays on show until a new one
    // replaces it.
    EXPECT_EQ(Caption("LabOver(2)"), firstCode);
}

// Names as players type or paste them: "OK" takes the first visible character as the initial,
// counts characters as a reader sees them, and every code it makes reads back in the checker's
// reader with that initial.
TEST_F(RaceCompleteTest, OkTakesTheInitialThatTheCheckerReadsBack)
{
    const std::vector<std::pair<QString, std::optional<std::string>>> cases {
        {QString::fromUtf8("\U0001F680"), std::nullopt}, // one emoji
        {QString::fromUtf8("e\u0301"), std::nullopt}, // e and a combining accent
        {QStringLiteral("\tAnn"), "A"},
        {QString::fromUtf8("\u200FBo"), "B"},
        {QStringLiteral("  Cy"), "C"},
        {QStringLiteral("   "), std::nullopt},
        {QString::fromUtf8("e\u0301mile"), "\u00C9"},
    };
    Open(TopEdgeStart);
    Click("ButOk(0)");
    for (int k = 1; k <= 7; ++k)
        flight.BeamActive[k] = false;
    flight.BeamsBroken = 7;
    for (const auto &[name, initial] : cases) {
        SCOPED_TRACE(name.toStdString());
        Click("ButAcc(0)"); // each move reopens the name entry
        Find<QLineEdit>("TextOver")->setText(name); // pasted, so a tab gets in too
        // The caption may already hold the code of an earlier case, as it does for the name of
        // three spaces, so a refusal is judged against this text and not against an empty caption.
        const QString before = Caption("LabOver(2)");
        if (!initial) {
            Click("ButOver");
            EXPECT_TRUE(Button("ButOver")->isEnabled());
            EXPECT_EQ(Caption("LabOver(2)"), before) << "no code was made";
            continue;
        }
        random->Append({0, 0, 0, 0, 0, 0, 0, 0});
        Click("ButOver");
        EXPECT_FALSE(Button("ButOver")->isEnabled());
        const QString caption = Caption("LabOver(2)");
        ASSERT_TRUE(caption.startsWith(QStringLiteral("Your Code is: ")));
        // 14 is the length of "Your Code is: ", so only the code itself reaches the reader.
        const auto result = DecodeScoreCode(caption.mid(14).toStdString(), scoreKey);
        const auto *decoded = std::get_if<DecodedScoreCode>(&result);
        // The error is read only when the assertion fails; on success the variant holds no error
        // and std::get would throw.
        ASSERT_NE(decoded, nullptr) << std::get<ScoreCodeError>(result).message;
        EXPECT_EQ(decoded->initial, *initial);
        // Every case costs one coast, so the time in the code grows: the third case, the first to
        // make a code, is made at 3 seconds.
        EXPECT_EQ(decoded->seconds, ElapsedSeconds(flight));
    }
}

TEST_F(RaceCompleteTest, HelpPagesSwitchInAnyOrderAndTheIntroReturnsAtEveryNewGame)
{
    Open(TopEdgeStart);
    // Both boxes end at the same bottom edge, 208 + 129 = 104 + 233 = 337; the help pages only
    // extend the box upwards.
    const QRect shortBox(16, 208, 433, 129);
    const QRect tallBox(16, 104, 433, 233);
    // The pages use CRLF line ends, while the text box returns its lines joined by a plain
    // newline.
    const QString intro = QString::fromStdString(IntroNotice()).replace("\r\n", "\n");
    const QString help = QString::fromStdString(HelpPage()).replace("\r\n", "\n");
    const QString instructor = QString::fromStdString(InstructorPage()).replace("\r\n", "\n");
    EXPECT_EQ(HelpBox()->geometry(), shortBox);
    EXPECT_EQ(HelpBox()->toPlainText(), intro);
    EXPECT_DOUBLE_EQ(HelpBox()->font().pointSizeF(), 8);

    // The order covers a switch each way and the same button twice in a row, which must leave its
    // page in place.
    const struct
    {
        const char *button;
        const QString &text;
    } presses[] = {
        {"ButOk(2)", instructor}, {"ButOk(1)", help}, {"ButOk(1)", help}, {"ButOk(2)", instructor}};
    for (const auto &press : presses) {
        SCOPED_TRACE(press.button);
        Click(press.button);
        EXPECT_EQ(HelpBox()->geometry(), tallBox);
        EXPECT_EQ(HelpBox()->toPlainText(), press.text);
        EXPECT_TRUE(HelpBox()->isReadOnly());
    }

    Click("ButOk(0)");
    EXPECT_FALSE(Visible("FrameHelp"));
    random->Append(TopEdgeStart);
    Click("ButRestart");
    EXPECT_TRUE(Visible("FrameHelp"));
    EXPECT_EQ(HelpBox()->geometry(), shortBox);
    EXPECT_EQ(HelpBox()->toPlainText(), intro);
}

} // namespace
} // namespace astrodrift
