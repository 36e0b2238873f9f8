#pragma once

// The game window: it builds every control, hands each click and key to the game session
// (game/game_session.h) and shows what the session answers. It decides no rule of the game.
// form1.cpp shows the answers, form1_controls.cpp builds the controls and form1_keys.cpp
// holds the keyboard.

#include "game/face_snapshot.h"
#include "game/game_session.h"
#include "game/key_router.h"
#include "model/course.h"
#include "model/flight_state.h"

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

class Form1 final : public QWidget
{
    Q_OBJECT

public:
    // Builds the window and runs the start-up sequence up to the intro panel; the caller shows
    // it. The flight, course, canvas, random source and score key outlive the window; without
    // a score key (none is installed) "OK" says so instead of making a code.
    Form1(FlightState &flight, Course &course, ImageCanvas &canvas, RandomSource &random,
          const ScoreKey *scoreKey, QWidget *parent = nullptr);
    ~Form1() override;

    // The session's commands, as the controls give them.
    void NewGameSequence();
    // Shows the flight again after its record was changed from outside (a test setting up a
    // flight): the end of a turn with no move. Never enables a control.
    void EndOfTurn();
    // page 0 starts the game; -1 is the intro notice, 1 the help page, 2 the instructor page.
    // Any other page does nothing.
    void ShowPanel(int page);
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
    // The heading box's own key, Ctrl+H, as its tooltip and description name it.
    static QString HeadingKeyText();
    // A Qt key event as the key router (game/key_router.h) reads it.
    static KeyPress PressOf(const QKeyEvent &event);

    const GameSession &Session() const { return session_; }

Q_SIGNALS:
    // "Exit" was pressed, or the window was closed from outside (the window manager's close,
    // Alt+F4): the program is to end at once.
    void ExitRequested();
    // Every command's news, once the window shows its outcome: the narrator and the flight
    // log follow the game through it.
    void Answered(const astrodrift::GameNews &news);
    // Every command's news, before the window shows it or moves the focus: the narrator says
    // where a flight starts before the screen reader reads the control the focus moves to.
    void Answering(const astrodrift::GameNews &news);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The canvas menu, where no control lies over the canvas.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    static QString Text(const std::string &utf8) { return QString::fromStdString(utf8); }
    QString Caption(GameControl control) const;

    // Shows the session's state after a command, from one snapshot of it, and passes its news
    // on.
    void Show(const GameNews &news);
    void ShowNewGame();
    void ShowReadouts(const FaceSnapshot &shown);
    void ShowFlightButtons(const FaceSnapshot &shown);
    void ShowHelpBox(const FaceSnapshot &shown);
    void ShowRaceComplete(const FaceSnapshot &shown);
    void ShowCode(const FaceSnapshot &shown);
    void ShowExplosion(const FaceSnapshot &shown);
    void MoveFocus(FocusWish wish);

    void BuildControlBar();
    void BuildReadouts();
    void BuildTurnControls();
    void BuildMoveButtons();
    void BuildIntroPanel();
    void BuildRaceCompletePanel();
    void RenderPictures();
    void RenderExplosion();
    // Copies what the session drew since the last call onto the window.
    void RepaintCanvas();
    void SetUpKeyboard();
    void SetUpShortcuts();
    void SetToolTips(); // the control table's, with the window's own keys
    // Ctrl+C: the score code on the clipboard. False when no code is shown.
    bool CopyScoreCode();
    // Presses a button from the keyboard exactly as a click would; nothing while it is
    // disabled or hidden.
    static bool Press(QPushButton *button);
    // A key that reached the control focus (or the window): done as the key router
    // (game/key_router.h) answers. False when the key is the control's own.
    bool RouteKey(const QKeyEvent &event, const QObject *focus);
    KeyFocus FocusOf(const QObject *control) const;
    QPushButton *ButtonOf(GameControl control) const; // thrust, coast or else "Restart"
    // Ctrl+H: the heading box, its whole text selected.
    void FocusHeadingBox();
    // The heading box's focus frame, and the click that gives it the focus selecting all.
    bool FilterHeadingBox(const QEvent &event);
    void OpenCanvasMenu(QPoint globalPos);
    QWidget *ChildNamed(std::string_view name) const; // by the control table's name
    // Follows the window to a screen of another device pixel ratio.
    void AdoptDevicePixelRatio();

    FlightState &flight_;
    Course &course_;
    ImageCanvas &canvas_;
    GameSession session_;
    // Follows every game from its start; opened by Ctrl+L and the canvas menu.
    FlightLogController *flightLog_ = nullptr;
    // A fast flight from this start, offered once the flight has ended.
    DemonstrationOffer *demonstration_ = nullptr;
    qreal explosionRatio_ = 0;
    // The heading box took the focus from a click: that click's press selects all.
    bool selectOnPress_ = false; // the ratio ImgExplode's picture was drawn at; 0 before then

    QLabel *LabVelocity = nullptr;
    QLabel *LabTime = nullptr;
    QLabel *LabFuel = nullptr;
    QLabel *LabLimit = nullptr; // why the flight can go no further, at the step log's end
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
