// The game's controls in the page: each where the game's control table puts it, with the texts
// the desktop window gives it beside its caption, and the page's own controls beside the game.

export const $ = (id) => document.getElementById(id);

// A box in CSS pixels (left, top, width, height), as the game's control table gives it.
export function Place(id, box) {
    const element = $(id);
    element.style.left = box[0] + "px";
    element.style.top = box[1] + "px";
    element.style.width = box[2] + "px";
    element.style.height = box[3] + "px";
}

// The texts of the page in the chosen language.
export function PageTexts(module) {
    const tr = (context, text) => module.Translate(context, text);
    return {
        tr,
        pageText: (text) => module.PageText(text),
        formText: (text) => tr("astrodrift::Form1", text),
    };
}

export function SetUpControls(module) {
    const {tr, pageText, formText} = PageTexts(module);

    // Every control where the game's control table puts it, relative to its panel.
    for (const control of module.ControlTable()) {
        if ($(control.id))
            Place(control.id, control.pixels);
    }

    // The texts the desktop window gives its controls beside their captions.
    const readState = "\n" + pageText("Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams left");
    const keysOf = [formText("Down arrow or S"), formText("Up arrow or W"),
                    formText("Right arrow or D"), formText("Left arrow or A")];
    const fill = (pattern, ...args) => pattern.replace(/%([1-9])/g, (all, n) => args[n - 1] ?? all);
    $("ButRotate1").setAttribute("aria-label", formText("Turn counter-clockwise"));
    $("ButRotate0").setAttribute("aria-label", formText("Turn clockwise"));
    $("ButRotate1").title = fill(formText("Turn 15° counter-clockwise (%1)"), keysOf[3]) + readState;
    $("ButRotate0").title = fill(formText("Turn 15° clockwise (%1)"), keysOf[2]) + readState;
    $("ButAcc1").title = fill(formText("Engine on for one second (%1)"), keysOf[1]) + readState;
    $("ButAcc0").title = fill(formText("Engine off for one second (%1)"), keysOf[0]) + readState;
    // What the focus reads is short: the keys are said once, in the start sentence.
    $("ButAcc1").setAttribute("aria-description", formText("Engine on for one second"));
    $("ButAcc0").setAttribute("aria-description", formText("Engine off for one second"));
    $("ButRotate1").setAttribute("aria-description", formText("Turns the ship 15 degrees to the left; takes no time and no fuel"));
    $("ButRotate0").setAttribute("aria-description", formText("Turns the ship 15 degrees to the right; takes no time and no fuel"));
    $("TextAngle").title = formText("Type a heading from 0 to 359; Enter or Esc returns to the flight keys") + readState;
    $("TextAngle").setAttribute("aria-label", formText("Heading"));
    $("TextAngle").setAttribute("aria-description", formText("The ship's heading in degrees clockwise from up; type 0 to 359, then Enter or Esc to return to the flight keys"));
    $("ButOk0").title = formText("Start flying (Enter)");
    $("ButOver").title = formText("Make your score code (Enter)");
    $("ButRestart").title = formText("Start a new game");
    $("ButExit").title = formText("End the program");
    $("LabVelocity").setAttribute("aria-description", formText("Speed and direction of travel, updated after every move"));
    $("LabTime").setAttribute("aria-description", formText("Simulated seconds flown so far"));
    $("LabFuel").setAttribute("aria-description", formText("Units of fuel left; each thrust move uses one"));
    $("ImgExplode").alt = formText("Explosion");
    $("Image1").alt = formText("Diagram: two velocity arrows placed head to tail and their vector sum");
    $("LabCopyright6").textContent = formText("An Educational, Game Experience in Vector Addition of Velocity and Acceleration in a Frictionless, 2-D Space.");
    $("LabCopyright0").textContent = formText("Astrodrift Version 1.1");
    $("Help").setAttribute("aria-label", formText("Help text"));
    $("FrameWin").setAttribute("aria-label", formText("Race complete"));
    $("TextOver").setAttribute("aria-description", formText("Type your name and press Enter or OK to get your score code"));
    $("space").setAttribute("aria-label", pageText("The course and the flight; the flight log and a fast flight from this start are in the bar beside the game"));
    $("OpenFlightLog").textContent = formText("Flight log…");
    $("OpenDemonstration").textContent = tr("astrodrift::DemonstrationOffer", "Show a fast flight from this start");
    $("CopyCode").textContent = pageText("Copy code");
    $("LanguageLabel").textContent = pageText("Language");

    // The flight controls are one toolbar: a screen reader switches to its focus mode there,
    // so the arrow keys fly instead of moving its reading cursor. role="application" on the
    // whole course would do that too, but a screen reader then reads nothing by itself inside
    // it: not the help text line by line, not the panels' labels, not the read-outs. The
    // wrapper has no box of its own; the controls keep their places in the window.
    {
        const toolbar = document.createElement("div");
        toolbar.id = "FlightControls";
        toolbar.setAttribute("role", "toolbar");
        toolbar.setAttribute("aria-label", pageText("Flight controls"));
        const ids = ["ButRotate1", "TextAngle", "ButRotate0", "ButAcc0", "ButAcc1", "ImgExplode", "ButRestart", "ButExit"];
        $(ids[0]).before(toolbar);
        toolbar.append(...ids.map($));
    }
    // The help reads from its top, line by line, in a screen reader's focus mode too: the
    // caret starts at the first line rather than after the last. A read-only box moves no
    // caret on Down, so the box is left editable, said to be read-only, and refuses every
    // change.
    $("Help").addEventListener("focus", () => $("Help").setSelectionRange(0, 0));
    $("Help").readOnly = false;
    $("Help").setAttribute("aria-readonly", "true");
    $("Help").addEventListener("beforeinput", (event) => event.preventDefault());
    $("Help").setAttribute("aria-description", module.ReadingModeHint());
    // Tabbing out of the game into the bar says where the focus went.
    $("bar").setAttribute("aria-label", pageText("Beside the game"));

}
