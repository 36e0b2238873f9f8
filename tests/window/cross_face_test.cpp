// The key scripts that the page's test plays too (tests/support/key_scripts.json), played
// through the window: after every step the phase, the focus, the time and the heading box are
// what the script says, so the two faces answer every key alike.

#include "support/window_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <map>

namespace astrodrift {
namespace {

QJsonArray Scripts()
{
    QFile file(QStringLiteral(ASTRODRIFT_KEY_SCRIPTS));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("no key scripts at " ASTRODRIFT_KEY_SCRIPTS);
    return QJsonDocument::fromJson(file.readAll()).object().value("scripts").toArray();
}

class CrossFaceTest : public WindowFixture, public ::testing::WithParamInterface<int>
{
protected:
    void Do(const QString &action)
    {
        const QString verb = action.section(' ', 0, 0);
        const QString what = action.section(' ', 1);
        if (verb == "click") {
            QTest::mouseClick(Find<QWidget>(what.toLatin1().constData()), Qt::LeftButton);
        } else if (verb == "click-end") {
            QWidget *box = Find<QWidget>(what.toLatin1().constData());
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 2, box->height() / 2));
        } else if (verb == "type") {
            QTest::keyClick(Target(), what.at(0).toLatin1());
        } else if (verb == "key") {
            const std::map<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys = {
                {"Enter", {Qt::Key_Return, {}}},
                {"Escape", {Qt::Key_Escape, {}}},
                {"Up", {Qt::Key_Up, {}}},
                {"Down", {Qt::Key_Down, {}}},
                {"Left", {Qt::Key_Left, {}}},
                {"Right", {Qt::Key_Right, {}}},
                {"Tab", {Qt::Key_Tab, {}}},
                {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier}},
                {"Space", {Qt::Key_Space, {}}},
            };
            const auto key = keys.find(what);
            ASSERT_NE(key, keys.end()) << what.toStdString();
            QTest::keyClick(Target(), key->second.first, key->second.second);
        } else {
            FAIL() << "no such step: " << action.toStdString();
        }
    }

    QWidget *Target()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr ? focus : form.get();
    }

    std::string FocusName()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus == nullptr || focus == form.get() ? "" : focus->objectName().toStdString();
    }
};

TEST_P(CrossFaceTest, EveryStepShowsWhatTheScriptSays)
{
    const QJsonObject script = Scripts().at(GetParam()).toObject();
    SCOPED_TRACE(script.value("name").toString().toStdString());
    // A start on the top edge for every new game a script begins.
    std::vector<double> starts;
    for (int game = 0; game < 4; ++game)
        starts.insert(starts.end(), TopEdgeStart.begin(), TopEdgeStart.end());
    Open(starts);
    for (const QJsonValue &value : script.value("steps").toArray()) {
        const QJsonObject step = value.toObject();
        const QString action = step.value("do").toString();
        Do(action);
        SCOPED_TRACE(action.toStdString());
        EXPECT_EQ(std::string(PhaseName(form->Session().Phase())),
                  step.value("phase").toString().toStdString());
        EXPECT_EQ(FocusName(), step.value("focus").toString().toStdString());
        EXPECT_EQ(Caption("LabTime").toStdString(), step.value("time").toString().toStdString());
        EXPECT_EQ(HeadingBox()->text().toStdString(),
                  step.value("heading").toString().toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    KeyScripts, CrossFaceTest, ::testing::Range(0, 2),
    [](const ::testing::TestParamInfo<int> &info) {
        return Scripts().at(info.param).toObject().value("name").toString().toStdString();
    });

} // namespace
} // namespace astrodrift
