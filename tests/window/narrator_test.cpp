// What the narrator hands the screen reader as the real window is played, and the accessible
// names, descriptions, relations and roles it relies on.

#include "game/announcements.h"
#include "game/surroundings.h"
#include "support/window_fixture.h"
#include "window/announcer.h"
#include "window/listening.h"
#include "window/narrator.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <map>

namespace astrodrift {
namespace {

class RecordingAnnouncer final : public Announcer
{
public:
    void Announce(const QString &text) override
    {
        said.push_back(text);
        QWidget *focus = QApplication::focusWidget();
        focusWhenSaid.push_back(focus != nullptr ? focus->objectName() : QString());
    }
    std::vector<QString> said;
    std::vector<QString> focusWhenSaid; // the focused control's name as each text was handed on
};

// The window fixture with a narrator attached to the form and flight. A test acts, then calls
// Said() to collect and clear what that action caused; actions between two calls are judged
// together.
class NarratorTest : public WindowFixture
{
protected:
    // Hides the fixture's Open of the same name, so tests here always get a narrator with their
    // window.
    void Open(const std::vector<double> &startDraws)
    {
        // Installed before the window exists, since Qt caches an accessible interface once it has
        // been made. The narrator comes last because it is given the finished form.
        InstallFrameRoleForGameWindow();
        WindowFixture::Open(startDraws);
        narrator = std::make_unique<Narrator>(*form, flight, announcer);
    }

    // What was said since the last call; the narrator speaks once control is back in the
    // event loop.
    std::vector<QString> Said()
    {
        // Runs the events still queued. Without it the list would be read before the narrator had
        // spoken.
        QCoreApplication::processEvents();
        std::vector<QString> said;
        // The swap hands over the texts and leaves the announcer's list empty for the next call.
        said.swap(announcer.said);
        return said;
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : form.get(), static_cast<Qt::Key>(key),
                        modifiers);
    }

    RecordingAnnouncer announcer;
    // Members are destroyed in reverse order, so the narrator goes before the announcer it refers
    // to, and both go before the fixture's own members.
    std::unique_ptr<Narrator> narrator;
};

TEST_F(NarratorTest, EachMoveOfTheRecordRouteIsSaidOnceAndTheRaceEndsWithItsMessage)
{
    Open(RecordRoute.startDraws);
    Key(Qt::Key_Return);
    // Where the ship starts reaches the screen reader while "Start Game" still has the focus,
    // so that it is spoken before the control the focus moves to.
    EXPECT_EQ(announcer.focusWhenSaid, std::vector<QString> {QStringLiteral("ButOk(0)")});
    EXPECT_EQ(
        Said(),
        std::vector<QString> {QString::fromStdString(StartFlyingAnnouncement(FactsOf(flight)))});
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("ButAcc(1)"));

    std::map<int, int> toldSeconds; // how many utterances told each time
    const QRegularExpression time(QStringLiteral("\\d+ at \\d+, (\\d+) seconds?\\."));
    std::vector<QString> all;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves)) {
        Play(move);
        const std::vector<QString> said = Said();
        // One utterance per action at most; a typed heading is one per key.
        ASSERT_LE(said.size(), 1u) << RouteMoveToken(move);
        for (const QString &text : said) {
            all.push_back(text);
            const QRegularExpressionMatch found = time.match(text);
            if (found.hasMatch())
                toldSeconds[found.captured(1).toInt()] += 1;
        }
    }
    ASSERT_EQ(toldSeconds.size(), 73u);
    for (const auto &[seconds, times] : toldSeconds)
        EXPECT_EQ(times, 1) << "time " << seconds;
    EXPECT_EQ(toldSeconds.rbegin()->first, 73);

    int beamsTold = 0;
    for (const QString &text : all)
        beamsTold += text.count(QStringLiteral(" broken, "));
    EXPECT_EQ(beamsTold, 7);
    EXPECT_TRUE(all.back().endsWith(QString::fromStdString(RaceCompleteAnnouncement(73))))
        << all.back().toStdString();
    EXPECT_TRUE(all.back().contains(QStringLiteral("Beam 7 broken, none left.")));

    QTest::keyClicks(Find<QLineEdit>("TextOver"), "K");
    Key(Qt::Key_Return);
    EXPECT_EQ(Said(), std::vector<QString> {"A name needs at least two characters."});
    QTest::keyClicks(Find<QLineEdit>("TextOver"), "im");
    random->Append(std::vector<double>(8, 0.5)); // the code's eight letters: all N
    Key(Qt::Key_Return);
    const std::vector<QString> code = Said();
    ASSERT_EQ(code.size(), 1u);
    EXPECT_TRUE(code[0].startsWith(QStringLiteral("Your code is N N N N dash K V ")))
        << code[0].toStdString();
}

TEST_F(NarratorTest, ACrashThroughTheLastBeamIsOneUtterance)
{
    Open(TopEdgeStart);
    PrepareCrashThroughTheLastBeam();
    form->EndOfTurn(); // shows the prepared flight, so the narrator knows it
    // Throws away what the preparation caused, so the count below belongs to the click.
    Said();
    // This one move breaks the last beam, hits a rock and ends the race. The three pieces of news
    // must arrive joined, with the beam before the crash.
    Click("ButAcc(0)");
    const std::vector<QString> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].contains(QStringLiteral("Beam 7 broken, none left. Hit a rock: the "
                                                "flight is over.")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("Congratulations")));
}

TEST_F(NarratorTest, TurnsAndTypedHeadingsSayTheNewHeading)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    Said();
    Key(Qt::Key_Right);
    EXPECT_EQ(Said(), std::vector<QString> {"Heading 105 degrees."});
    Key(Qt::Key_A);
    EXPECT_EQ(Said(), std::vector<QString> {"Heading 90 degrees."});
    // A typed heading is said once the typing pauses, or at once when Enter ends it.
    HeadingBox()->setFocus();
    HeadingBox()->selectAll();
    QTest::keyClicks(HeadingBox(), "2");
    EXPECT_EQ(Said(), std::vector<QString> {});
    QTest::keyClicks(HeadingBox(), "7");
    QTest::keyClicks(HeadingBox(), "0");
    EXPECT_EQ(Said(), std::vector<QString> {});
    EXPECT_EQ(flight.HeadingDeg, 270) << "the box still takes each key";
    Key(Qt::Key_Return); // hands the focus back to "10 m/s/s"; the heading stays
    EXPECT_EQ(Said(), std::vector<QString> {"Heading 270 degrees."});
    Key(Qt::Key_Down);
    const std::vector<QString> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("0 at 0, 1 second."))) << said[0].toStdString();

    HeadingBox()->setFocus();
    HeadingBox()->selectAll();
    QTest::keyClicks(HeadingBox(), "45");
    std::vector<QString> paused;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        paused = Said();
        return !paused.empty();
    }));
    EXPECT_EQ(paused, std::vector<QString> {"Heading 45 degrees."});
}

TEST_F(NarratorTest, ControlESaysWhereThingsAreAndTheLongWordingIsChosen)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    Said();
    // From the flight buttons and from the heading box, whose own Ctrl+E it takes over.
    for (QWidget *focus :
         {static_cast<QWidget *>(Button("ButAcc(1)")), static_cast<QWidget *>(HeadingBox())}) {
        focus->setFocus();
        Key(Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(Said(),
                  std::vector<QString> {QString::fromStdString(SurroundingsAnnouncement(flight))});
    }
    Button("ButAcc(1)")->setFocus();
    narrator->SetMoveWording(MoveWording::Long);
    Key(Qt::Key_Up);
    const std::vector<QString> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Velocity 10 metres per second at 90 degrees")))
        << said[0].toStdString();
}

TEST_F(NarratorTest, ControlRReadsTheStateWhereverTheFocusIs)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    Key(Qt::Key_Up);
    Said();
    // Worked out once before the loop: reading the state must not change it, so both readings have
    // to match this text.
    const QString summary = QString::fromStdString(StateSummary(FactsOf(flight)));
    for (QWidget *focus :
         {static_cast<QWidget *>(Button("ButAcc(1)")), static_cast<QWidget *>(HeadingBox())}) {
        focus->setFocus();
        // Compared after the shortcut, to show that it types no "r" into the box and leaves the
        // heading text as it was.
        const QString text = HeadingBox()->text();
        Key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(Said(), std::vector<QString> {summary});
        EXPECT_EQ(HeadingBox()->text(), text);
    }
    // One entry from the start and one from the thrust. Asking for the state twice added no move.
    EXPECT_EQ(flight.StepIndex, 2);
}

TEST_F(NarratorTest, ARestartSaysOnlyTheNewGame)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    Key(Qt::Key_Up);
    Key(Qt::Key_Right);
    Said();
    // The new game draws its start position during the click, so the values have to be waiting by
    // then.
    random->Append(LeftEdgeStart);
    Click("ButRestart");
    // The restart also resets speed, time and the heading of 105, and none of these may be told as
    // a separate change.
    EXPECT_EQ(Said(),
              std::vector<QString> {"New game. The ship starts on the left edge, "
                                    "pointing right. Press Enter to start."});
}

// Rewriting the box tells a screen reader its whole text was deleted and typed again, and
// also drops the player's selection in it: with the same text, a move must leave it alone.
// (Qt's offscreen platform has no accessibility bridge to watch the events themselves;
// ./a11y.sh hears that Orca says nothing then.)
TEST_F(NarratorTest, AMoveThatLeavesTheHeadingLeavesTheHeadingBoxAlone)
{
    Open(TopEdgeStart);
    Key(Qt::Key_Return);
    HeadingBox()->setFocus();
    // Selects the first two characters, "90", as a player might.
    HeadingBox()->setSelection(0, 2);
    // Calling click() presses the button without moving the focus, so the heading box keeps it
    // throughout.
    Button("ButAcc(1)")->click();
    Button("ButAcc(0)")->click();
    // Shows that both moves took place (1 + 2 = 3); otherwise the untouched selection would prove
    // nothing.
    EXPECT_EQ(flight.StepIndex, 3);
    EXPECT_EQ(HeadingBox()->selectedText(), "90");
    // The opposite case: a turn does change the heading, so the box is rewritten and the selection
    // is lost.
    Button("ButRotate(0)")->click();
    EXPECT_EQ(HeadingBox()->text(), QString::fromUtf8("105°"));
    EXPECT_FALSE(HeadingBox()->hasSelectedText());
}

TEST_F(NarratorTest, TheWindowIsAFrameAndTheNameBoxIsLabelledByItsLabel)
{
    Open(TopEdgeStart);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form.get())->role(), QAccessible::Window);

    QAccessibleInterface *nameBox
        = QAccessible::queryAccessibleInterface(Find<QWidget>("TextOver"));
    const auto labels = nameBox->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->object(), Find<QWidget>("LabOver(1)"));
    EXPECT_EQ(nameBox->text(QAccessible::Name), "Enter Your Name:");
    EXPECT_TRUE(Find<QWidget>("TextOver")->accessibleName().isEmpty()) << "a copied name";

    const auto description = [this](const char *name) {
        return QAccessible::queryAccessibleInterface(Find<QWidget>(name))
            ->text(QAccessible::Description);
    };
    // The flight buttons' descriptions are short: the start sentence says the keys once, and
    // the tooltips keep them for the eye.
    for (const auto &[name, keys] :
         {std::pair {"ButAcc(0)", 0}, std::pair {"ButAcc(1)", 1}, std::pair {"ButRotate(0)", 2},
          std::pair {"ButRotate(1)", 3}}) {
        EXPECT_FALSE(description(name).isEmpty()) << name;
        EXPECT_FALSE(description(name).contains(Form1::KeysOf(keys))) << name;
        EXPECT_TRUE(Find<QWidget>(name)->toolTip().contains(Form1::KeysOf(keys))) << name;
    }
    EXPECT_TRUE(description("TextAngle").contains("Enter"));
    EXPECT_TRUE(description("TextAngle").contains("Esc"));
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRotate(0)", "ButRotate(1)", "TextAngle"})
        EXPECT_TRUE(Find<QWidget>(name)->toolTip().contains(Narrator::ReadStateKey)) << name;
}

TEST_F(NarratorTest, TheCanvasMenuSwitchesTheLongWordingAndTheSoundsFollowEachAction)
{
    Open(TopEdgeStart);
    Listening listening(*form, flight, *narrator);
    EXPECT_FALSE(listening.Switch(ListeningSwitch::Speak)->isChecked()) << "off at the start";
    EXPECT_FALSE(listening.Switch(ListeningSwitch::Beacon)->isChecked());
    EXPECT_EQ(listening.Switch(ListeningSwitch::LongMoves)->text(),
              "Whole read-outs after every move");
    Key(Qt::Key_Return);
    listening.Switch(ListeningSwitch::Beacon)->setChecked(true);
    Key(Qt::Key_Up);
    EXPECT_EQ(listening.LastSounds(), std::vector<GameSound> {GameSound::Engine});
    EXPECT_TRUE(listening.LastBeacon().has_value());
    Key(Qt::Key_Right);
    EXPECT_TRUE(listening.LastSounds().empty());
    EXPECT_FALSE(listening.LastBeacon().has_value()) << "a turn flies no second";

    listening.Switch(ListeningSwitch::Sounds)->setChecked(false);
    listening.Switch(ListeningSwitch::LongMoves)->setChecked(true);
    EXPECT_EQ(narrator->Wording(), MoveWording::Long);
    Said();
    Key(Qt::Key_Up);
    EXPECT_TRUE(listening.LastSounds().empty()) << "muted";
    const std::vector<QString> said = Said();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Velocity "))) << said[0].toStdString();
}

TEST(ActionSamplesTest, TheBeaconIsLouderOnTheSideOfItsBeam)
{
    const QByteArray samples = ActionSamples({}, Beacon {1, 0.5});
    ASSERT_GT(samples.size(), 0);
    double left = 0;
    double right = 0;
    const auto *values = reinterpret_cast<const qint16 *>(samples.constData());
    for (qsizetype i = 0; i + 1 < samples.size() / 2; i += 2) {
        left += std::abs(values[i]);
        right += std::abs(values[i + 1]);
    }
    EXPECT_GT(right, 10 * left);
    EXPECT_TRUE(ActionSamples({}, std::nullopt).isEmpty());
}

} // namespace
} // namespace astrodrift
