// What the page shows after each command: the session's answer put into the controls, the
// panels, the course and the sentence a screen reader hears.
import {$, Place} from "./page_controls.js";
import {TouchLayout} from "./touch_layout.js";

const PixelsPerMillimetre = 96 / 25.4;
const ExplosionWidth = 21;
const ExplosionHeight = 19;

// course paints, listening speaks (voice.js), log and demonstration follow the flight.
export function Screen({module, page, course, listening, log, demonstration}) {
    const C = module.GameControl;
    // Buttons with a caption from the session; the turn buttons show arrows instead.
    const captioned = [
        ["ButAcc0", C.Coast], ["ButAcc1", C.Thrust], ["ButRestart", C.Restart],
        ["ButExit", C.Exit], ["ButOk1", C.Help], ["ButOk2", C.InstructorInfo],
        ["ButOk0", C.StartGame], ["LabOver1", C.NameLabel], ["ButOver", C.Ok],
    ];
    const switchable = [
        ["ButAcc0", C.Coast], ["ButAcc1", C.Thrust], ["ButRotate0", C.TurnClockwise],
        ["ButRotate1", C.TurnCounterClockwise], ["ButOver", C.Ok],
    ];
    const pageText = (text) => module.PageText(text);
    let ended = false;

    function Say(text) {
        listening.Say(text);
    }

    function ShowHeading() {
        const box = $("TextAngle");
        const text = page.HeadingText();
        if (box.value !== text)
            box.value = text;
    }

    // Shows what the session says after a command.
    function Show(answer) {
        for (const [id, control] of captioned)
            $(id).textContent = page.Caption(control);
        for (const [id, control] of switchable)
            $(id).disabled = !page.Enabled(control);
        for (const [id, control] of [["ButOk0", C.StartGame], ["ButOk1", C.Help], ["ButOk2", C.InstructorInfo]])
            $(id).setAttribute("aria-label", page.Caption(control));
        $("LabVelocity").textContent = page.VelocityText();
        $("LabTime").textContent = page.TimeText();
        $("LabFuel").textContent = page.FuelText();
        ShowHeading();

        $("FrameHelp").hidden = !page.IntroPanelOpen();
        if (page.IntroPanelOpen()) {
            const help = $("Help");
            Place("Help", page.HelpBoxPixels());
            const points = page.HelpFontPoints();
            if (points > 0)
                help.style.fontSize = (points * 96 / 72) + "px";
            const text = page.HelpText().replace(/\r\n/g, "\n");
            if (help.value !== text) {
                help.value = text;
                help.setSelectionRange(0, 0);
                help.scrollTop = 0;
            }
        }

        const complete = page.RaceCompletePanelOpen();
        $("FrameWin").hidden = !complete;
        if (complete) {
            $("LabOver0").textContent = page.RaceMessage();
            $("LabOver0").setAttribute("aria-label", page.RaceMessage());
        }
        const label = page.CodeLabel();
        const code = page.Code();
        $("CodeCaption").textContent = code && label.endsWith(code) ? label.slice(0, label.length - code.length) : label;
        $("Code").textContent = code && label.endsWith(code) ? code : "";
        $("CopyCode").hidden = !code;
        $("OpenDemonstration").hidden = !page.FlightHasEnded();
        demonstration.PlanAhead();

        const explosion = $("ImgExplode");
        explosion.hidden = !page.ExplosionShown();
        if (page.ExplosionShown()) {
            TouchLayout.PlaceOnCourse(explosion, page.ExplosionX() * PixelsPerMillimetre,
                                      page.ExplosionY() * PixelsPerMillimetre, ExplosionWidth, ExplosionHeight);
        }
        course.Paint();
        log.Follow(answer);

        if (answer) {
            const headingFocused = document.activeElement === $("TextAngle");
            if (answer.focus === "StartGame")
                $("ButOk0").focus();
            else if (answer.focus === "Thrust")
                $("ButAcc1").focus();
            else if (answer.focus === "NameBox" || (answer.focus === "NameBoxUnlessTypingHeading" && !headingFocused))
                $("TextOver").focus();
            if (answer.waitForPause)
                listening.Hold(answer.utterance, module.TypingPauseMilliseconds);
            else
                Say(answer.utterance);
            listening.Play(answer);
            if (answer.exitRequested)
                End();
        }
        document.dispatchEvent(new CustomEvent("astrodrift-shown"));
    }

    function Run(command) {
        if (ended)
            return;
        Show(command());
    }

    function End() {
        ended = true;
        $("ended").textContent = pageText("Astrodrift has ended. Close this tab, or reload the page to play again.");
        $("ended").hidden = false;
        $("ended").tabIndex = -1;
        $("ended").focus();
        Say($("ended").textContent);
        // A browser lets a page close only a tab that it opened with nothing before it;
        // elsewhere the page stays, saying that the game has ended. The tab closes once the
        // sentence has been heard: a screen reader reads it from the live region at about
        // 15 characters a second, and closing the tab would cut it off.
        if (history.length === 1 && !window.opener)
            setTimeout(() => window.close(), 1500 + 70 * $("ended").textContent.length);
    }

    // Presses a control's button the way a click would, when it is on and shown.
    function Press(id) {
        const button = $(id);
        if (button.disabled || button.offsetParent === null)
            return false;
        button.click();
        return true;
    }

    return {Show, Run, End, Say, Press, Ended: () => ended};
}
