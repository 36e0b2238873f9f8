// The keys are the game's key router's (game/key_router.h), as on the desktop: the page's key
// handler translates the browser's key event, asks the router and does what it says.
import {$} from "./page_controls.js";

// The browser's names of the keys the router knows by name.
export const KeyNames = {ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
                         Enter: "Enter", Escape: "Escape", " ": "Space", ContextMenu: "Menu", Home: "Home"};

// The modifiers held, as the router's bits.
export function ModifiersOf(event) {
    return (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) | (event.shiftKey ? 8 : 0);
}

function KeyFocusOf(module, element) {
    // The game's controls by the control table; the page's own by what they are.
    const focus = element && element.id ? module.KeyFocusOfElement(element.id) : module.KeyFocus.Window;
    if (focus !== module.KeyFocus.Window)
        return focus;
    if (element instanceof HTMLButtonElement)
        return module.KeyFocus.OtherButton;
    if (element instanceof HTMLInputElement || element instanceof HTMLSelectElement || element instanceof HTMLTextAreaElement)
        return module.KeyFocus.OtherControl;
    return module.KeyFocus.Window;
}

function RouteKey(module, page, event) {
    const modifiers = ModifiersOf(event);
    // A letter by what the layout types, or by its place where a modifier changed that.
    let letter = /^[a-z]$/i.test(event.key) ? event.key.toUpperCase() : "";
    if (!letter && modifiers && /^Key[A-Z]$/.test(event.code))
        letter = event.code.slice(3);
    const key = KeyNames[event.key] ?? (letter ? "Letter" : "Other");
    const printable = event.key.length === 1 && !/\p{C}/u.test(event.key);
    return page.RouteKey(module.KeyName[key], letter, printable, modifiers, KeyFocusOf(module, document.activeElement));
}

// Answers the keys pressed anywhere in the page: screen shows and runs what the session
// answers, demonstration has the keys while its panel is open.
export function WatchKeys({module, page, screen, demonstration}) {
    const C = module.GameControl;
    const K = module.KeyCommand;
    const CommandButtons = new Map([[K.Coast, "ButAcc0"], [K.Thrust, "ButAcc1"], [K.TurnClockwise, "ButRotate0"],
                                    [K.TurnCounterClockwise, "ButRotate1"], [K.PressOk, "ButOver"]]);
    const FlightKeysButtons = new Map([[C.Thrust, "ButAcc1"], [C.Coast, "ButAcc0"], [C.Restart, "ButRestart"]]);

    document.addEventListener("keydown", (event) => {
        if (screen.Ended())
            return;
        if (!$("Demonstration").hidden) {
            demonstration.Key(event);
            return;
        }
        const answer = RouteKey(module, page, event);
        const F = module.FocusMove;
        if (answer.focus === F.NameBoxWithKey) {
            // The name box takes the focus now and the character with it.
            $("TextOver").focus();
            return;
        }
        if (answer.focus === F.FlightKeys)
            $(FlightKeysButtons.get(answer.flightKeys)).focus();
        else if (answer.focus === F.HeadingBox)
            $("TextAngle").focus();
        else if (answer.command === K.ReadState)
            screen.Say(page.StateSummary());
        else if (answer.command === K.DescribeSurroundings)
            screen.Say(page.Surroundings());
        else if (answer.command === K.Enter)
            screen.Run(() => page.PressEnter());
        else if (CommandButtons.has(answer.command))
            screen.Press(CommandButtons.get(answer.command));
        else
            return; // the focused control's key, or the browser's: the page has no canvas menu
        event.preventDefault();
    });
}
