// The browser face of the game: builds the controls at the window's positions, forwards what
// the person does to the game session in the module and shows what the session answers. No rule
// of the game is decided here. This module starts the page; the others each do one job of it.
import {Demonstration} from "./demonstration.js";
import {FlightLog} from "./flight_log.js";
import {OfferLanguages, UseChosenLanguage} from "./languages.js";
import {$, SetUpControls} from "./page_controls.js";
import {Course} from "./page_course.js";
import {WatchKeys} from "./page_keys.js";
import {Screen} from "./page_screen.js";
import {TouchLayout} from "./touch_layout.js";
import {AstrodriftListening} from "./voice.js";

// A fresh seed for the start positions, or the one a test fixes; a code's letters never come from it.
function Seed() {
    const asked = new URLSearchParams(location.search).get("seed");
    if (asked !== null && /^\d{1,15}$/.test(asked))
        return Number(asked);
    const words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return (words[0] & 0xfffff) * 0x100000000 + words[1];
}

function Start(module) {
    const language = UseChosenLanguage(module);
    const pageText = (text) => module.PageText(text);
    SetUpControls(module);
    TouchLayout.UseWindowSize(module.WindowPixels());
    OfferLanguages($("Language"), language);
    const page = new module.Page(Seed(), $("astrodrift-score-key").textContent, 1);
    const course = Course(module, page);
    const {Fit} = course;

    // The screen reader's sentences, the game's own voice and its sounds (voice.js).
    const listening = AstrodriftListening.Start({
        bar: $("bar"), narrator: $("narrator"), language,
        label: (which) => module.SwitchLabel(which),
        setLongMoves: (on) => page.SetLongMoves(on),
    });
    const log = FlightLog({module, page, fit: Fit});
    let screen = null;
    const demonstration = Demonstration({module, page, ended: () => screen.Ended()});
    screen = Screen({module, page, course, listening, log, demonstration});
    const {Show, Run, Say} = screen;
    WatchKeys({module, page, screen, demonstration});

    $("ButAcc0").addEventListener("click", () => Run(() => page.Fly(false)));
    $("ButAcc1").addEventListener("click", () => Run(() => page.Fly(true)));
    $("ButRotate0").addEventListener("click", () => Run(() => page.Turn(true)));
    $("ButRotate1").addEventListener("click", () => Run(() => page.Turn(false)));
    $("ButRestart").addEventListener("click", () => Run(() => page.NewGame()));
    $("ButExit").addEventListener("click", () => Run(() => page.Exit()));
    $("ButOk0").addEventListener("click", () => Run(() => page.ShowPage(0)));
    $("ButOk1").addEventListener("click", () => Run(() => page.ShowPage(1)));
    $("ButOk2").addEventListener("click", () => Run(() => page.ShowPage(2)));
    $("ButOver").addEventListener("click", () => Run(() => page.PressOk()));
    $("TextAngle").addEventListener("input", () => Run(() => page.TypeHeading($("TextAngle").value)));
    $("TextAngle").addEventListener("blur", () => listening.SayHeld());
    $("TextOver").addEventListener("input", () => Run(() => page.TypeName($("TextOver").value)));
    $("CopyCode").addEventListener("click", async () => {
        try {
            await navigator.clipboard.writeText($("Code").textContent);
            Say(pageText("The code is copied."));
        } catch (error) {
            const range = document.createRange();
            range.selectNodeContents($("Code"));
            getSelection().removeAllRanges();
            getSelection().addRange(range);
            Say(pageText("The code could not be copied; select it and copy it by hand."));
        }
    });

    // Taking the focus, by a click, a tap or Tab, selects the heading box's whole text, so
    // that what is typed replaces the heading; a click would put the caret where it landed.
    $("TextAngle").addEventListener("focus", () => $("TextAngle").select());
    $("TextAngle").addEventListener("mousedown", (event) => {
        if (document.activeElement !== $("TextAngle")) {
            event.preventDefault();
            $("TextAngle").focus();
        }
    });

    // Leaving or reloading the page in the middle of a flight asks first.
    addEventListener("beforeunload", (event) => {
        if (!screen.Ended() && page.Phase() === "flying" && page.ElapsedSeconds() > 0) {
            event.preventDefault();
            event.returnValue = "";
        }
    });

    // A rotation or a resized window lays the page out anew; a phone's browser may say so
    // only through its visual viewport.
    function Refit() {
        const touch = TouchLayout.touch;
        Fit();
        // The course's size is measured against its controls, which a change of arrangement
        // moves: a second pass settles it.
        if (touch !== TouchLayout.touch)
            Fit();
        demonstration.Fit();
        log.Refit();
    }
    addEventListener("resize", Refit);
    // Arranged for touch, the course has the room its controls leave: when the bar beside
    // it grows (the fast flight and the code offered after a race), it is fitted anew.
    {
        let barHeight = $("bar").offsetHeight;
        new ResizeObserver(() => {
            const height = $("bar").offsetHeight;
            if (height !== barHeight && TouchLayout.touch)
                Fit();
            barHeight = height;
        }).observe($("bar"));
    }
    addEventListener("orientationchange", Refit);
    const viewport = {width: undefined, height: undefined}; // as last laid out for
    if (window.visualViewport)
        visualViewport.addEventListener("resize", () => {
            const view = TouchLayout.Viewport();
            if (view.width !== viewport.width || view.height !== viewport.height) {
                viewport.width = view.width;
                viewport.height = view.height;
                Refit();
            }
        });
    let ratioQuery = null;
    function WatchRatio() {
        if (ratioQuery)
            ratioQuery.removeEventListener("change", OnRatio);
        ratioQuery = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
        ratioQuery.addEventListener("change", OnRatio);
    }
    function OnRatio() {
        Fit();
        WatchRatio();
    }
    WatchRatio();

    Fit();
    if (TouchLayout.touch)
        Fit();
    TouchLayout.WatchForKeyboard(["ButAcc1", "ButAcc0", "ButRotate0", "ButRotate1", "TextAngle"]);
    Show(page.NewGame());
    // The planner's worker compiles its module while the student reads the intro, not when
    // the fast flight is first asked for.
    setTimeout(demonstration.PlannerWorker, 1000);
    // For the tests and the benchmark: the session, the module, and the log's update that
    // otherwise waits for the next frame.
    window.astrodrift = {page, module, Show, language, demo: demonstration.state, updateLog: log.Update};
    document.documentElement.dataset.ready = "true";
    document.dispatchEvent(new CustomEvent("astrodrift-ready"));
}

// The module's WebAssembly, decoded here from the base64 text the module carries it in. Left to
// the module, the browser fetches it as a data: address and decodes it in turns between other
// work: a fifth of the page's opening on a slow computer.
function WasmBinary() {
    const module = $("astrodrift-module").textContent;
    const found = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/.exec(module);
    if (!found)
        return undefined;
    if (Uint8Array.fromBase64)
        return Uint8Array.fromBase64(found[1]);
    const text = atob(found[1]);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

AstrodriftModule({wasmBinary: WasmBinary()}).then(Start);
