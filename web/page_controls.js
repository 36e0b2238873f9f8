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

export function SetUpControls(module) {
    const pageText = (text) => module.PageText(text);

    // Every control where the game's control table puts it, relative to its panel, with the
    // texts the desktop window gives it beside its caption. A tooltip that says how to hear the
    // whole state names the page's keys for that.
    const readState = "\n" + pageText("Ctrl+R or Alt+R reads out velocity, time, fuel, heading and beams left");
    for (const control of module.ControlTable()) {
        const element = $(control.id);
        if (!element)
            continue;
        Place(control.id, control.pixels);
        if (control.accessibleName !== undefined) {
            if (element instanceof HTMLImageElement)
                element.alt = control.accessibleName;
            else
                element.setAttribute("aria-label", control.accessibleName);
        }
        if (control.description !== undefined)
            element.setAttribute("aria-description", control.description);
        if (control.tooltip !== undefined)
            element.title = control.tooltip + (control.readsState ? readState : "");
    }
    // The texts the desktop's windows write themselves for the same controls.
    for (const {id, role, text} of module.WindowTexts()) {
        if (role === "caption")
            $(id).textContent = text;
        else
            $(id).setAttribute(role === "name" ? "aria-label" : "aria-description", text);
    }
    $("space").setAttribute("aria-label", pageText("The course and the flight; the flight log and a fast flight from this start are in the bar beside the game"));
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
