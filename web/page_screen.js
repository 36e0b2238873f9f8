// What the page shows after each command: the session's answer put into the controls, the
// panels, the course and the sentence a screen reader hears.
import {$, Place} from "./page_controls.js";
import {TouchLayout} from "./touch_layout.js";

const PixelsPerMillimetre = 96 / 25.4;
const ExplosionWidth = 21;
const ExplosionHeight = 19;

// course paints, listening speaks (voice.js), log and demonstration follow the flight.
export function Screen({module, page, course, listening, log, demonstration}) {
    // Buttons with a caption from the session; the turn buttons show arrows instead.
    const captioned = [
        ["ButAcc0", "Coast"], ["ButAcc1", "Thrust"], ["ButRestart", "Restart"], ["ButExit", "Exit"],
        ["ButOk1", "Help"], ["ButOk2", "InstructorInfo"], ["ButOk0", "StartGame"], ["LabOver1", "NameLabel"],
        ["ButOver", "Ok"],
    ];
    const switchable = [
        ["ButAcc0", "Coast"], ["ButAcc1", "Thrust"], ["ButRotate0", "TurnClockwise"],
        ["ButRotate1", "TurnCounterClockwise"], ["ButOver", "Ok"],
    ];
    const pageText = (text) => module.PageText(text);
    let ended = false;

    function Say(text) {
        listening.Say(text);
    }

    // Writes an element's text only when it changed: a text written again, even the same,
    // has the browser lay the element out and paint it again after every move.
    function Write(element, text) {
        if (element.textContent !== text)
            element.textContent = text;
    }

    function ShowHeading(text) {
        const box = $("TextAngle");
        if (box.value !== text)
            box.value = text;
    }

    // Shows what the session says after a command: shown is its one answer, the snapshot of
    // every control, read-out and panel.
    function Show(answer) {
        const shown = page.Answer();
        for (const [id, control] of captioned)
            Write($(id), shown.controls[control].caption);
        for (const [id, control] of switchable)
            $(id).disabled = !shown.controls[control].enabled;
        for (const [id, control] of [["ButOk0", "StartGame"], ["ButOk1", "Help"], ["ButOk2", "InstructorInfo"]])
            $(id).setAttribute("aria-label", shown.controls[control].caption);
        // The read-outs change with every move, so they are written after every command: with
        // Orca reading Chromium, the help box is found after "Help" only once they are.
        $("LabVelocity").textContent = shown.velocity;
        $("LabTime").textContent = shown.time;
        $("LabFuel").textContent = shown.fuel;
        ShowHeading(shown.heading);

        $("FrameHelp").hidden = !shown.introPanelOpen;
        if (shown.introPanelOpen) {
            const help = $("Help");
            Place("Help", shown.helpBox.pixels);
            if (shown.helpBox.fontPoints > 0)
                help.style.fontSize = (shown.helpBox.fontPoints * 96 / 72) + "px";
            const text = shown.helpBox.text.replace(/\r\n/g, "\n");
            if (help.value !== text) {
                help.value = text;
                help.setSelectionRange(0, 0);
                help.scrollTop = 0;
            }
        }

        $("FrameWin").hidden = !shown.raceCompletePanelOpen;
        if (shown.raceCompletePanelOpen) {
            Write($("LabOver0"), shown.raceMessage);
            $("LabOver0").setAttribute("aria-label", shown.raceMessage);
        }
        const {codeLabel: label, code} = shown;
        Write($("CodeCaption"), code && label.endsWith(code) ? label.slice(0, label.length - code.length) : label);
        Write($("Code"), code && label.endsWith(code) ? code : "");
        $("CopyCode").hidden = !code;
        $("OpenDemonstration").hidden = !shown.flightHasEnded;
        demonstration.PlanAhead();

        const explosion = $("ImgExplode");
        explosion.hidden = !shown.explosion;
        if (shown.explosion) {
            TouchLayout.PlaceOnCourse(explosion, shown.explosion.x * PixelsPerMillimetre,
                                      shown.explosion.y * PixelsPerMillimetre, ExplosionWidth, ExplosionHeight);
        }
        course.Paint();
        log.Follow(answer);

        if (answer) {
            const headingFocused = document.activeElement === $("TextAngle");
            if (answer.focus === "StartGame")
                $("ButOk0").focus();
            else if (answer.focus === "Thrust")
                listening.FocusAfterSentence($("ButAcc1"));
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
