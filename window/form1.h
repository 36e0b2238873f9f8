#pragma once

// The game window: every control, the start-up and new-game sequences, the read-outs and the
// flight commands. The event handlers are thin; each calls one named routine.

#include "model/course.h"
#include "model/flight_state.h"
#include "model/time_step.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace astrodrift {

class DemonstrationOffer;
class FlightLogController;
class ImageCanvas;
class RandomSource;
struct ScoreKey;

class Form1 final : public QWidget, private HitOperations
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence up to the intro panel; the caller shows
    // it. The flight, course, canvas, random source and score key outlive the window; without
    // a score key (none is installed) "OK" says so instead of making a code.
    Form1(FlightState &flight, Course &course, ImageCanvas &canvas, RandomSource &random,
          const ScoreKey *scoreKey, QWidget *parent = nullptr);
    ~Form1() override;

    void NewGameSequence();
    // Brings the screen, the read-outs and the flight buttons' enabled state up to date.
    // Never enables a control.
    void EndOfTurn();
    // page 0 starts the game; -1 is the intro notice, 1 the help page, 2 the instructor page.
    // Any other page does nothing.
    void ShowPanel(int page);
    void ShowRaceComplete();
    void MakeScoreCode();

    // The event handlers, by control.
    void ClickButAcc(int index); // 1 thrust, 0 coast
    void ClickButRotate(int index); // 0 clockwise, 1 counter-clockwise
    void ChangeTextAngle();
    void ClickButOk(int index);
    void ClickButRestart();
    void ClickButExit();

    // The keys of the flight commands: 0 coast, 1 thrust, 2 turn clockwise, 3 counter-clockwise.
    static QString KeysOf(int command);

Q_SIGNALS:
    // "Exit" was pressed, or the window was closed from outside (the window manager's close,
    // Alt+F4): the program is to end at once.
    void ExitRequested();
    // The new-game sequence has run: a fresh flight waits behind the intro panel.
    void NewGameStarted();
    // A move, a turn or a typed heading has been made and shown.
    void TurnEnded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The canvas menu, where no control lies over the canvas.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void ShowExplosionAt(double sx, double sy) override;
    void EraseBeam(int k) override;

    void BuildControlBar();
    void BuildIntroPanel();
    void BuildRaceCompletePanel();
    void SetFlightButtonsEnabled(bool enabled);
    void RenderPictures();
    void RenderExplosion();
    // Copies what the routines drew since the last call onto the window.
    void RepaintCanvas();
    void SetUpKeyboard();
    // Presses a button from the keyboard exactly as a click would; nothing while it is
    // disabled or hidden.
    static bool Press(QPushButton *button);
    // The flight keys and Enter, wherever the focus is outside the two text boxes.
    bool HandleKey(const QKeyEvent &event);
    // Follows the window to a screen of another device pixel ratio.
    void AdoptDevicePixelRatio();

    FlightState &flight_;
    Course &course_;
    ImageCanvas &canvas_;
    RandomSource &random_;
    const ScoreKey *scoreKey_;
    // Follows every game from its start; opened by Ctrl+L and the canvas menu.
    FlightLogController *flightLog_ = nullptr;
    // The best flight from this start, offered once the flight has ended.
    DemonstrationOffer *demonstration_ = nullptr;
    qreal explosionRatio_ = 0; // the ratio ImgExplode's picture was drawn at; 0 before then

    QLabel *LabVelocity = nullptr;
    QLabel *LabTime = nullptr;
    QLabel *LabFuel = nullptr;
    QPushButton *ButRotate[2] = {};
    QLineEdit *TextAngle = nullptr;
    QFrame *TextAngleFocusFrame = nullptr;
    QPushButton *ButAcc[2] = {};
    QLabel *ImgExplode = nullptr;
    QPushButton *ButRestart = nullptr;
    QPushButton *ButExit = nullptr;

    QGroupBox *FrameHelp = nullptr;
    QLabel *LabCopyright[7] = {};
    QLabel *Image1 = nullptr;
    QPlainTextEdit *Help = nullptr;
    QPushButton *ButOk[3] = {};

    QGroupBox *FrameWin = nullptr;
    QLabel *LabOver[3] = {};
    QLineEdit *TextOver = nullptr;
    QPushButton *ButOver = nullptr;
};

} // namespace astrodrift
