#include "support/window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <string>

namespace astrodrift {
namespace {

class KeyboardTest : public WindowFixture
{
protected:
    // Sends a key to whatever has the focus, as the keyboard would.
    void Key(Qt::Key key)
    {
        // No widget has the focus when the application has no active window, and keyClick needs a
        // widget, so the form itself takes the key then.
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : form.get(), key);
    }
};

// The situations in which a key is tried. FlightKeys builds each of them from the same opening
// position.
enum class Phase { Intro, Flying, Crashed, OutOfFuel, FullLog };

// One row of the key table: a key, the phase it is pressed in, and what may differ afterwards.
// Steps and fuel are changes; the heading is an absolute value.
struct KeyCase
{
    Qt::Key key;
    Phase phase;
    int stepsAdded; // seconds that pass
    int fuelUsed;
    // In degrees. The opening heading is 90, so 90 here means that the key did not turn the ship.
    int headingAfter;
};

// "Up", "W", "Right": the key's name as a keyboard shortcut shows it.
std::string KeyName(Qt::Key key)
{
    return QKeySequence(key).toString().toStdString();
}

const char *PhaseName(Phase phase)
{
    // There is no default case, so a compiler can warn when a new Phase has no name here. The
    // return after the switch serves values outside the enumeration.
    switch (phase) {
    case Phase::Intro:
        return "BeforeTheStart";
    case Phase::Flying:
        return "WhileFlying";
    case Phase::Crashed:
        return "AfterACrash";
    case Phase::OutOfFuel:
        return "OutOfFuel";
    case Phase::FullLog:
        return "WithAFullLog";
    }
    return "InAnUnknownPhase";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase &c, std::ostream *out)
{
    *out << KeyName(c.key) << ' ' << PhaseName(c.phase);
}

// Test names such as "UpWhileFlying" and "DOutOfFuel".
std::string KeyCaseName(const ::testing::TestParamInfo<KeyCase> &info)
{
    // GoogleTest accepts letters, digits and underscores here and wants each name once per suite.
    // Two rows with the same key and phase would clash, as would a key whose shortcut text has a
    // sign in it.
    return KeyName(info.param.key) + PhaseName(info.param.phase);
}

class FlightKeys : public KeyboardTest, public ::testing::WithParamInterface<KeyCase>
{
};

// Puts the flight into the row's phase, presses the one key, and compares the flight before and
// after.
TEST_P(FlightKeys, RunTheirButtonsHandlerOnlyWhileItIsEnabled)
{
    const KeyCase c = GetParam();
    Open(TopEdgeStart);
    if (c.phase != Phase::Intro)
        Key(Qt::Key_Return); // "Start Game" has the focus
    // The phases below are written straight into the flight. The form has no part in that, which
    // is why EndOfTurn follows.
    if (c.phase == Phase::Crashed)
        flight.Crashed = true;
    if (c.phase == Phase::OutOfFuel)
        flight.Fuel = 0;
    // The log counts from 1. Entry 1 is copied upwards into entries 2 to StepLogCapacity, so every
    // used entry holds a real position when StepIndex is set to the last one.
    if (c.phase == Phase::FullLog) {
        for (int i = 1; i < StepLogCapacity; ++i)
            flight.StepLog[i + 1] = flight.StepLog[i];
        flight.StepIndex = StepLogCapacity;
    }
    // Lets the form act on the altered flight before the key arrives. Intro and Flying were
    // reached by normal play and need no such turn.
    if (c.phase != Phase::Intro && c.phase != Phase::Flying)
        form->EndOfTurn();
    // Taken after the setup, so that the jump of StepIndex to StepLogCapacity, or of Fuel to 0, is
    // not counted as the key's doing.
    const int steps = flight.StepIndex;
    const int fuel = flight.Fuel;
    Key(c.key);
    EXPECT_EQ(flight.StepIndex - steps, c.stepsAdded);
    // Before minus after, the reverse of the step check, so that fuel spent is a positive number.
    EXPECT_EQ(fuel - flight.Fuel, c.fuelUsed);
    EXPECT_EQ(flight.HeadingDeg, c.headingAfter);
}

// Thrust costs one second and one unit of fuel, coasting one second, and a turn changes the
// heading by 15 degrees at no cost: 90 becomes 105 or 75. An empty tank stops thrust but not
// coasting; a full log stops both yet still allows turning; a crash stops turning too.
INSTANTIATE_TEST_SUITE_P(KeyPhaseEffect, FlightKeys,
                         ::testing::Values(KeyCase {Qt::Key_Up, Phase::Flying, 1, 1, 90},
                                           KeyCase {Qt::Key_W, Phase::Flying, 1, 1, 90},
                                           KeyCase {Qt::Key_Down, Phase::Flying, 1, 0, 90},
                                           KeyCase {Qt::Key_S, Phase::Flying, 1, 0, 90},
                                           KeyCase {Qt::Key_Right, Phase::Flying, 0, 0, 105},
                                           KeyCase {Qt::Key_D, Phase::Flying, 0, 0, 105},
                                           KeyCase {Qt::Key_Left, Phase::Flying, 0, 0, 75},
                                           KeyCase {Qt::Key_A, Phase::Flying, 0, 0, 75},
                                           KeyCase {Qt::Key_Up, Phase::Intro, 0, 0, 90},
                                           KeyCase {Qt::Key_Right, Phase::Intro, 0, 0, 90},
                                           KeyCase {Qt::Key_Up, Phase::Crashed, 0, 0, 90},
                                           KeyCase {Qt::Key_Down, Phase::Crashed, 0, 0, 90},
                                           KeyCase {Qt::Key_Left, Phase::Crashed, 0, 0, 90},
                                           KeyCase {Qt::Key_Up, Phase::OutOfFuel, 0, 0, 90},
                                           KeyCase {Qt::Key_Down, Phase::OutOfFuel, 1, 0, 90},
                                           KeyCase {Qt::Key_Up, Phase::FullLog, 0, 0, 90},
                                           KeyCase {Qt::Key_Down, Phase::FullLog, 0, 0, 90},
                                           KeyCase {Qt::Key_Right, Phase::FullLog, 0, 0, 105}),
                         KeyCaseName);

TEST_F(KeyboardTest, TypingInTheHeadingBoxKeepsEveryKeyAndMovesNothing)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    QLineEdit *box = HeadingBox();
    box->setFocus();
    box->selectAll();
    // Deletes the selected text, so the digits below build a number from nothing instead of adding
    // to the old heading.
    Key(Qt::Key_Backspace);
    const int steps = flight.StepIndex;
    const struct
    {
        // Each key is paired with the heading expected right after it, because the flight follows
        // the box at every keystroke and does not wait for Enter.
        Qt::Key key;
        int heading;
    } typed[] = {{Qt::Key_1, 1}, {Qt::Key_2, 12}, {Qt::Key_0, 120}};
    for (const auto &t : typed) {
        Key(t.key);
        EXPECT_EQ(flight.HeadingDeg, t.heading);
    }
    // No degree sign is put in while the player types; it would end up among the digits.
    EXPECT_EQ(box->text(), "120");
    // Flight letters and arrows are the box's while it has the focus.
    QTest::keyClicks(box, "w");
    Key(Qt::Key_Up);
    Key(Qt::Key_Down);
    Key(Qt::Key_Left);
    EXPECT_EQ(flight.StepIndex, steps);
    // The letter lands in the text but leaves the heading at 120, the last number that was typed.
    EXPECT_EQ(box->text(), "120w");
    EXPECT_EQ(flight.HeadingDeg, 120);
    // Enter hands the focus back to the flight keys.
    Key(Qt::Key_Return);
    EXPECT_FALSE(box->hasFocus());
    Key(Qt::Key_Up);
    // The same Up that did nothing in the box now counts as a move, which shows that the focus
    // really went back.
    EXPECT_EQ(flight.StepIndex, steps + 1);
}

TEST_F(KeyboardTest, AWholeRaceCanBeStartedFlownAndSignedWithoutTheMouse)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    ASSERT_FALSE(Visible("FrameHelp"));
    // From (80.5, 13) turn to 180 with six clockwise turns, then thrust and coast.
    for (int i = 0; i < 6; ++i)
        Key(Qt::Key_D);
    // Six turns of 15 degrees: 90 + 90 = 180.
    ASSERT_EQ(flight.HeadingDeg, 180);
    Key(Qt::Key_W);
    Key(Qt::Key_S);
    // The log already has one entry when the flight starts, so two moves give index 3 while the
    // clock shows 2 seconds.
    EXPECT_EQ(flight.StepIndex, 3);
    EXPECT_EQ(Caption("LabTime"), "Time: 2s");
    // Break the remaining beams by fiat and make the next move the last one.
    for (int k = 1; k <= 7; ++k)
        flight.BeamActive[k] = false;
    flight.BeamsBroken = 7;
    Key(Qt::Key_S);
    ASSERT_TRUE(Visible("FrameWin"));
    EXPECT_TRUE(Find<QLineEdit>("TextOver")->hasFocus());
    // Eight draws for the letters of the code, each 0.5 giving an N. They must be queued before
    // Enter, which uses them.
    random->Append({0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5});
    QTest::keyClicks(QApplication::focusWidget(), "Kim");
    Key(Qt::Key_Return);
    EXPECT_TRUE(Caption("LabOver(2)").startsWith("Your Code is: NNNN-K"));
    EXPECT_FALSE(Button("ButOver")->isEnabled());
}

TEST_F(KeyboardTest, TabVisitsTheControlBarThenTheOpenPanel)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    // Starting the game puts the focus on "ButAcc(1)", so the walk is given its own starting
    // point. That button is therefore not in the list.
    Button("ButRotate(1)")->setFocus();
    const char *order[]
        = {"TextAngle", "ButRotate(0)", "ButAcc(0)", "ButAcc(1)", "ButRestart", "ButExit"};
    for (const char *name : order) {
        // Each Tab goes to the widget reached by the previous one, so one wrong stop also shifts
        // the stops after it.
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

TEST_F(KeyboardTest, EveryControlHasAnAccessibleNameAndTheReadoutsSpeakTheirNewText)
{
    Open(TopEdgeStart);
    const char *controls[] = {
        "ButAcc(0)",   "ButAcc(1)",  "ButRotate(0)",    "ButRotate(1)", "TextAngle",
        "LabVelocity", "LabTime",    "LabFuel",         "ImgExplode",   "ButRestart",
        "ButExit",     "FrameHelp",  "LabCopyright(6)", "Image1",       "LabCopyright(0)",
        "Help",        "ButOk(0)",   "ButOk(1)",        "ButOk(2)",     "FrameWin",
        "LabOver(0)",  "LabOver(1)", "TextOver",        "LabOver(2)",   "ButOver",
    };
    for (const char *name : controls) {
        SCOPED_TRACE(name);
        // Qt keeps ownership of the interface it returns, so the test must not delete it.
        QAccessibleInterface *accessible
            = QAccessible::queryAccessibleInterface(Find<QWidget>(name));
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty());
    }
    for (const char *name : {"ButRotate(0)", "ButRotate(1)", "Image1", "ImgExplode", "LabVelocity",
                             "LabTime", "LabFuel"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(Find<QWidget>(name))
                         ->text(QAccessible::Description)
                         .isEmpty());
    }

    Key(Qt::Key_Return);
    Key(Qt::Key_W);
    QAccessibleInterface *velocity
        = QAccessible::queryAccessibleInterface(Find<QWidget>("LabVelocity"));
    QAccessibleInterface *time = QAccessible::queryAccessibleInterface(Find<QWidget>("LabTime"));
    // One second of thrust at 10 m/s/s from rest along heading 90. The name is read after the
    // move, so a name set once at startup would fail here.
    EXPECT_EQ(velocity->text(QAccessible::Name), QString::fromUtf8("Velocity: 10 m/s at 90°"));
    EXPECT_EQ(time->text(QAccessible::Name), "Time: 1s");
}

TEST_F(KeyboardTest, EnterAfterHelpOrInstructorInfoStartsTheGame)
{
    for (const char *page : {"ButOk(1)", "ButOk(2)"}) {
        Open(TopEdgeStart);
        Click(page);
        Button(page)->setFocus();
        // Kept as the reference for the Space check below, which has to produce the same page
        // without a click.
        const QString shown = Find<QPlainTextEdit>("Help")->toPlainText();
        Key(Qt::Key_Return);
        EXPECT_FALSE(Visible("FrameHelp")) << page;
        EXPECT_TRUE(Button("ButAcc(1)")->isEnabled()) << page;
        EXPECT_TRUE(Button("ButAcc(1)")->hasFocus()) << page;
        // Space still presses the focused page button.
        Open(TopEdgeStart);
        // The page is not clicked this time: Space alone has to bring up its text.
        Button(page)->setFocus();
        Key(Qt::Key_Space);
        EXPECT_TRUE(Visible("FrameHelp")) << page;
        EXPECT_EQ(Find<QPlainTextEdit>("Help")->toPlainText(), shown) << page;
    }
}

TEST_F(KeyboardTest, ControlHGoesToTheHeadingBoxFromAFlightButtonAndFromTheNameBox)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    ASSERT_TRUE(Button("ButAcc(1)")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(HeadingBox()->hasFocus());
    // The whole text is selected, so "45" replaces the old heading instead of being inserted into
    // it.
    EXPECT_EQ(HeadingBox()->selectedText(), HeadingBox()->text());
    QTest::keyClicks(QApplication::focusWidget(), "45");
    EXPECT_EQ(flight.HeadingDeg, 45);

    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    ASSERT_TRUE(Find<QLineEdit>("TextOver")->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), "Jo");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(HeadingBox()->hasFocus());
    // The shortcut must neither type into the name nor delete from it on its way to the heading
    // box.
    EXPECT_EQ(Find<QLineEdit>("TextOver")->text(), "Jo");
    EXPECT_TRUE(HeadingBox()->toolTip().contains("Ctrl+H"));
    EXPECT_TRUE(HeadingBox()->accessibleDescription().contains("Ctrl+H"));
}

TEST_F(KeyboardTest, ControlCCopiesTheWholeScoreCodeWhichKeepsItsLook)
{
    Open(TopEdgeStart);
    PrepareCrashThroughTheLastBeam();
    Click("ButAcc(0)");
    QLabel *label = Find<QLabel>("LabOver(2)");
    // Look and font are noted before the code appears, so that making the label selectable cannot
    // change them unnoticed.
    const QPalette look = label->palette();
    const QFont font = label->font();
    QTest::keyClicks(QApplication::focusWidget(), "Jo");
    random->Append(std::vector<double>(8, 0.5));
    Key(Qt::Key_Return);
    // Cuts off the 14 characters of the caption's prefix, leaving just the code that the clipboard
    // should hold.
    const QString code = label->text().mid(QStringLiteral("Your Code is: ").size());
    // Stops the test if there is no code; an empty one would match the cleared clipboard below.
    ASSERT_TRUE(code.startsWith("NNNN-J")) << code.toStdString();

    // From the name box, where the focus stays after "OK", and from a flight button.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    // Cleared again, or the first copy would satisfy the second check.
    QGuiApplication::clipboard()->clear();
    Button("ButRestart")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
    // A selection in the name box is the name box's own to copy.
    QLineEdit *name = Find<QLineEdit>("TextOver");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Jo");

    // The code can be selected with the mouse, and looks as it did.
    EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
    // A mouse-selectable label may take the focus by a click, but the Tab bit must be unset, or
    // the label would become an extra stop in the Tab order.
    EXPECT_EQ(label->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(label->palette(), look);
    EXPECT_EQ(label->font(), font);
}

TEST_F(KeyboardTest, TheMenuKeyOnAButtonOpensTheCanvasMenuAndInTheHeadingBoxDoesNot)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    const auto menuKey = [&](QWidget *target) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Menu);
        QWidget *popup = QApplication::activePopupWidget();
        const QString name = popup != nullptr ? popup->objectName() : QString();
        if (popup != nullptr)
            popup->close();
        return name;
    };
    EXPECT_EQ(menuKey(Button("ButAcc(1)")), "CanvasMenu");
    EXPECT_EQ(menuKey(Button("ButRestart")), "CanvasMenu");
    EXPECT_NE(menuKey(HeadingBox()), "CanvasMenu");
}

TEST_F(KeyboardTest, ControlCBeforeACodeCopiesNothing)
{
    Open(TopEdgeStart);
    // A known text tells "nothing was copied" apart from "an empty text was copied", which a
    // cleared clipboard could not.
    QGuiApplication::clipboard()->setText("kept");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
}

} // namespace
} // namespace astrodrift
