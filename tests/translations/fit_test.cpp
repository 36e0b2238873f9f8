// Every caption, label and read-out of the game window fits its control at the control's font,
// in English and in each translation: the controls keep their sizes whatever the language, so a
// translation too long for one must choose a shorter wording. Also shoots each phase in each
// language for a person to look at.

#include "game/announcements.h"
#include "scoring/race_rating.h"
#include "support/window_fixture.h"
#include "translations/languages.h"
#include "window/demonstration.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

namespace astrodrift {
namespace {

class FitTest : public WindowFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(InstallTranslations(Language()), Language());
        Open(LeftEdgeStart);
    }

    void TearDown() override
    {
        form.reset();
        RemoveTranslations();
    }

    static QString Language() { return QString::fromLatin1(GetParam()); }

    // The width the style gives a button's caption inside its frame.
    static int CaptionRoom(QPushButton *button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        if (button->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()
            ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
            .width();
    }

    // A label's text on one line of the label.
    void ExpectOneLine(const char *name)
    {
        QLabel *label = Find<QLabel>(name);
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << name << ": \"" << label->text().toStdString() << "\"";
        EXPECT_LE(metrics.height(), label->contentsRect().height()) << name;
    }

    // A text wrapped the way the label wraps it, within the label's height.
    void ExpectWrapped(const char *name, const QString &text)
    {
        QLabel *label = Find<QLabel>(name);
        const QRect room = label->contentsRect();
        const QRect used
            = QFontMetrics(label->font())
                  .boundingRect(QRect(0, 0, room.width(), 10 * room.height()),
                                static_cast<int>(label->alignment()) | Qt::TextWordWrap, text);
        EXPECT_LE(used.height(), room.height()) << name << ": \"" << text.toStdString() << "\"";
        EXPECT_LE(used.width(), room.width()) << name << ": \"" << text.toStdString() << "\"";
    }

    QImage Shoot(const QString &phase) { return Shoot(form->grab(), phase); }
    QImage Shoot(const QPixmap &shot, const QString &phase)
    {
        return SaveScreenshot(shot, phase + QLatin1Char('-') + Language());
    }
};

TEST_P(FitTest, EveryButtonCaptionFitsItsButton)
{
    for (const char *name : {"ButAcc(0)", "ButAcc(1)", "ButRestart", "ButExit", "ButOk(0)",
                             "ButOk(1)", "ButOk(2)", "ButOver"}) {
        QPushButton *button = Button(name);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), CaptionRoom(button))
            << name << ": \"" << button->text().toStdString() << "\"";
    }
}

TEST_P(FitTest, TheLabelsFitOnTheirLinesAndTheTaglineInItsBox)
{
    ExpectOneLine("LabCopyright(0)");
    ExpectOneLine("LabOver(1)");
    ExpectWrapped("LabCopyright(6)", Caption("LabCopyright(6)"));
}

TEST_P(FitTest, TheLongestReadOutsFitTheirLabels)
{
    // 100 m/s to the left: three digits of speed and of direction; 499 s, the longest flight;
    // the full tank of 200.
    Click("ButOk(0)");
    flight.VelX = -5;
    flight.VelY = 0;
    flight.StepIndex = 500;
    flight.Now() = flight.StepLog[1];
    flight.Fuel = StartingFuel;
    form->EndOfTurn();
    ASSERT_TRUE(Caption("LabVelocity").contains(QStringLiteral("100")));
    ASSERT_TRUE(Caption("LabVelocity").contains(QStringLiteral("270")));
    ASSERT_TRUE(Caption("LabTime").contains(QStringLiteral("499")));
    ASSERT_TRUE(Caption("LabFuel").contains(QStringLiteral("200")));
    for (const char *name : {"LabVelocity", "LabTime", "LabFuel"})
        ExpectOneLine(name);
}

TEST_P(FitTest, EveryRaceMessageFitsThePanel)
{
    // The slowest time of each rating band: the most digits with the longest rating.
    for (int seconds : {99, 119, 129, 149, 159, 179, 199, 249, 499})
        ExpectWrapped("LabOver(0)",
                      QString::fromStdString(RaceCompleteMessage(seconds, TranslateWithQt)));
}

TEST_P(FitTest, TheCodeLineEndsBeforeTheOkButton)
{
    QLabel *line = Find<QLabel>("LabOver(2)");
    const int room = Button("ButOver")->x() - line->x();
    const QFontMetrics metrics(line->font());
    for (int seconds : {99, 499}) {
        // A code of the longest form, every letter the widest capital.
        ScriptedRandom letters(std::vector<double>(8, 0.5));
        QString code = QString::fromStdString(ScoreCode("W", seconds, letters, scoreKey));
        code.replace(QRegularExpression(QStringLiteral("[A-Z]")), QStringLiteral("W"));
        const QString text = Caption("LabOver(2)") + code;
        EXPECT_LE(metrics.horizontalAdvance(text), room) << text.toStdString();
    }
    const QString noKey = Form1::tr("Your Code is: (no score key is installed)");
    EXPECT_LE(metrics.horizontalAdvance(noKey), room) << noKey.toStdString();
}

TEST_P(FitTest, EveryPhaseIsShotInTheLanguage)
{
    Shoot(QStringLiteral("intro"));
    Click("ButOk(1)");
    Shoot(QStringLiteral("help"));
    Click("ButOk(2)");
    Shoot(QStringLiteral("instructor"));
    Click("ButOk(0)");
    Click("ButAcc(1)", 3);
    const QImage flying = Shoot(QStringLiteral("flight"));
    // The read-outs speak the language: the velocity's caption is not English unless it is.
    EXPECT_EQ(Caption("LabVelocity").startsWith(QStringLiteral("Velocity:")),
              Language() == QLatin1String("en"));
    PrepareCrashThroughTheLastBeam();
    flight.VelX = 0;
    Click("ButAcc(0)");
    ASSERT_TRUE(Visible("FrameWin"));
    // The score code's eight random letters.
    random->Append(std::vector<double>(8, 0.5));
    QTest::keyClicks(Find<QLineEdit>("TextOver"), QStringLiteral("Wanda"));
    Click("ButOver");
    Shoot(QStringLiteral("race-complete"));
}

TEST_P(FitTest, TheFlightLogIsShotInTheLanguage)
{
    Click("ButOk(0)");
    Click("ButAcc(1)", 4);
    TypeHeading(QStringLiteral("120"));
    Click("ButAcc(1)", 4);
    Click("ButAcc(0)", 3);
    QTest::keyClick(form.get(), Qt::Key_L, Qt::ControlModifier);
    auto *log = form->findChild<QWidget *>(QStringLiteral("FlightLog"));
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    QApplication::processEvents();
    EXPECT_EQ(log->windowTitle().startsWith(QStringLiteral("Flight log")),
              Language() == QLatin1String("en"));
    Shoot(log->grab(), QStringLiteral("flight-log"));
}

TEST_P(FitTest, TheDemonstrationIsShotInTheLanguage)
{
    // From the top edge straight down into rock 5, as the demonstration's own tests fly.
    form.reset();
    Open(TopEdgeStart);
    Click("ButOk(0)");
    TypeHeading(QStringLiteral("180"));
    for (int moves = 0; !flight.Crashed && moves < 20; ++moves)
        Click("ButAcc(1)");
    ASSERT_TRUE(flight.Crashed);
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    auto *demo = form->findChild<Demonstration *>(QStringLiteral("Demonstration"));
    ASSERT_NE(demo, nullptr);
    // Every read-out and the status line show whole, at their font: while the race is being
    // planned, and at its end.
    auto expectWhole = [&] {
        for (QLabel *label : demo->findChildren<QLabel *>()) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->objectName().toStdString() << ": \"" << label->text().toStdString()
                << "\"";
        }
    };
    ASSERT_EQ(demo->PlanningState(), Demonstration::Planning::Running);
    expectWhole();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return demo->PlanningState() == Demonstration::Planning::Done; }, 20000));
    while (!demo->Finished())
        demo->StepOnce();
    expectWhole();
    Shoot(demo->grab(), QStringLiteral("demonstration"));
    demo->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, FitTest, ::testing::Values("en", "de", "es", "fr"),
                         [](const auto &info) { return std::string(info.param); });

} // namespace
} // namespace astrodrift

namespace astrodrift {
namespace {

// The screen reader's sentences read the code label as the window wrote it, in its language.
TEST(TranslatedAnnouncementTest, TheCodeIsSpelledFromTheTranslatedLabel)
{
    ASSERT_EQ(InstallTranslations(QStringLiteral("de")), QStringLiteral("de"));
    EXPECT_EQ(ScoreCodeAnnouncement("Dein Code: ABCD-JVKR-EFGH", TranslateWithQt),
              "Dein Code ist A B C D Strich J V K R Strich E F G H.");
    EXPECT_EQ(ScoreCodeAnnouncement("Dein Code: (kein Schlüssel installiert)", TranslateWithQt),
              "Kein Code: kein Schlüssel installiert.");
    EXPECT_EQ(ScoreCodeAnnouncement("Dein Code: ", TranslateWithQt), "");
    RemoveTranslations();
}

} // namespace
} // namespace astrodrift
