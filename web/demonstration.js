// The demonstration: a fast flight from the start of the flight just flown. The planner works
// in a worker of its own, a second copy of the module, so the page never waits for it; the
// flight is then shown move by move in a panel over the game.
import {$, PageTexts} from "./page_controls.js";
import {Painter} from "./page_course.js";
import {KeyNames, ModifiersOf} from "./page_keys.js";
import {TouchLayout} from "./touch_layout.js";

const {WindowWidth, WindowHeight} = TouchLayout; // the window's size in pixels

// ended tells whether the game has ended, after which no panel opens.
export function Demonstration({module, page, ended}) {
    const {tr} = PageTexts(module);
    const StepMilliseconds = module.DemonstrationStepMilliseconds;
    const demo = {player: null, timer: 0, worker: null, scale: 0, plans: new Map(), asked: new Set(), waiting: null};
    const demoText = (text) => tr("astrodrift::Demonstration", text);

    function PlannerWorker() {
        if (!demo.worker) {
            const main = () => {
                const ready = AstrodriftModule();
                onmessage = async (event) => {
                    const module = await ready;
                    const race = module.PlanBestRace(event.data.x, event.data.y);
                    postMessage({moves: race.moves, seconds: race.seconds, bound: race.bound ?? 0,
                                 x: event.data.x, y: event.data.y});
                };
            };
            const source = $("astrodrift-module").textContent + "\n;(" + main.toString() + ")();\n";
            const address = URL.createObjectURL(new Blob([source], {type: "text/javascript"}));
            demo.worker = new Worker(address);
            URL.revokeObjectURL(address);
            demo.worker.onmessage = (event) => {
                const race = event.data;
                demo.plans.set(`${race.x} ${race.y}`, race);
                if (demo.waiting === `${race.x} ${race.y}`) {
                    demo.waiting = null;
                    ShowDemonstration(race);
                }
            };
        }
        return demo.worker;
    }

    // The fast flight from this start is planned as soon as the flight can go no further,
    // so it is there when asked for; each start is planned once.
    function PlanAhead() {
        if (!page.FlightHasEnded())
            return;
        const start = `${page.StartX()} ${page.StartY()}`;
        if (demo.plans.has(start) || demo.asked.has(start))
            return;
        demo.asked.add(start);
        PlannerWorker().postMessage({x: page.StartX(), y: page.StartY()});
    }

    function PaintDemonstration() {
        demo.paint();
    }

    function FitDemonstration() {
        if (!demo.player)
            return;
        // Its title, read-outs and buttons grow with the screen as the course does, from
        // their size beside a course at scale 1 up to twice that; the course has the rest.
        const view = TouchLayout.Viewport();
        const panel = $("Demonstration");
        const grown = Math.min(2, Math.max(1, Math.min(view.width / WindowWidth, view.height / (WindowHeight + 90))));
        panel.style.setProperty("--demo-text", String(grown));
        // On a small screen its buttons are a finger's size, so their room is measured.
        const others = TouchLayout.touch
            ? ["DemoTitle", "DemoReadouts", "DemoButtons"].reduce((sum, id) => sum + $(id).offsetHeight, 24)
            : 90 * grown;
        const room = Math.min((view.width - 12) / WindowWidth, (view.height - others) / WindowHeight);
        const scale = Math.max(0.25, room);
        const canvas = $("DemoCanvas");
        const deviceScale = scale * (window.devicePixelRatio || 1);
        if (deviceScale !== demo.scale) {
            demo.scale = deviceScale;
            demo.player.SetScale(deviceScale);
            canvas.width = demo.player.CanvasWidth();
            canvas.height = demo.player.CanvasHeight();
        }
        // Sized by its whole pixels, as the course is, and moved by the fraction of a device
        // pixel that centring it leaves, so the browser shows its pixels unscaled.
        const ratio = window.devicePixelRatio || 1;
        canvas.style.width = `${canvas.width / ratio}px`;
        canvas.style.height = `${canvas.height / ratio}px`;
        canvas.style.position = "relative";
        canvas.style.left = canvas.style.top = "0px";
        const box = canvas.getBoundingClientRect();
        canvas.style.left = `${Math.round(box.left * ratio) / ratio - box.left}px`;
        canvas.style.top = `${Math.round(box.top * ratio) / ratio - box.top}px`;
        PaintDemonstration();
    }

    function ShowDemonstrationState() {
        const player = demo.player;
        $("DemoVelocity").textContent = player.VelocityText();
        $("DemoTime").textContent = player.TimeText();
        $("DemoFuel").textContent = player.FuelText();
        $("DemoHeading").textContent = player.HeadingText();
        $("DemoStatus").textContent = player.StatusText();
        $("DemoPause").textContent = player.PauseCaption();
        $("DemoPause").disabled = player.Finished();
        $("DemoStep").disabled = player.Finished();
        PaintDemonstration();
    }

    // The timer runs while the flight plays; the flight decides when it plays.
    function FollowDemonstration() {
        clearInterval(demo.timer);
        demo.timer = 0;
        if (!demo.player)
            return;
        if (demo.player.Playing()) {
            demo.timer = setInterval(() => {
                demo.player.Tick();
                if (!demo.player.Playing())
                    FollowDemonstration();
                ShowDemonstrationState();
            }, StepMilliseconds);
        }
        ShowDemonstrationState();
    }

    // The panel opens at once, saying that the flight is being planned, as on the desktop.
    function ShowPlanning() {
        clearInterval(demo.timer);
        demo.timer = 0;
        demo.race = null;
        $("DemoTitle").textContent = demoText("A fast flight from this start: planning…");
        $("DemoStatus").textContent = demoText("Planning a fast flight…");
        for (const id of ["DemoVelocity", "DemoTime", "DemoFuel", "DemoHeading"])
            $(id).textContent = "";
        $("DemoCanvas").hidden = true;
        for (const id of ["DemoPause", "DemoStep", "DemoStartAgain"])
            $(id).disabled = true;
        $("Demonstration").hidden = false;
        $("DemoClose").focus();
    }

    function ShowDemonstration(race) {
        document.body.removeAttribute("aria-busy");
        $("OpenDemonstration").disabled = false;
        if (ended() || $("Demonstration").hidden)
            return;
        // Every start of the game has a race; should planning fail all the same, the panel
        // says so.
        if (!race.moves) {
            $("DemoTitle").textContent = demoText("A fast flight from this start: none found");
            $("DemoStatus").textContent = demoText("No flight could be planned from this start.");
            return;
        }
        if (demo.player)
            demo.player.delete();
        demo.scale = 0;
        demo.player = new module.PageDemonstration(race.x, race.y, race.moves, race.bound, 1);
        demo.paint = Painter(demo.player, $("DemoCanvas"), module);
        $("DemoCanvas").hidden = false;
        $("DemoStartAgain").disabled = false;
        demo.race = race;
        $("DemoTitle").textContent = demo.player.Title();
        $("Demonstration").hidden = false;
        FitDemonstration();
        FollowDemonstration();
        $("DemoPause").focus();
        document.dispatchEvent(new CustomEvent("astrodrift-demonstration"));
    }

    function CloseDemonstration() {
        if (demo.player) {
            demo.player.Pause();
            FollowDemonstration();
        }
        $("Demonstration").hidden = true;
        $("OpenDemonstration").focus();
    }

    $("DemoVelocity").setAttribute("aria-description", demoText("Speed and direction of travel"));
    $("DemoTime").setAttribute("aria-description", demoText("Seconds flown"));
    $("DemoFuel").setAttribute("aria-description", demoText("Units of fuel left"));
    $("DemoHeading").setAttribute("aria-description", demoText("The ship's heading"));
    $("DemoStatus").setAttribute("aria-description", demoText("Whether the flight plays or waits"));
    $("DemoPause").title = demoText("Pause or continue (Space)");
    $("DemoStep").textContent = demoText("Step");
    $("DemoStep").title = demoText("One move (Right arrow)");
    $("DemoStartAgain").textContent = demoText("Start again");
    $("DemoStartAgain").title = demoText("Fly again from the start (Home)");
    $("DemoClose").textContent = demoText("Close");
    $("DemoClose").title = demoText("Close (Esc)");
    // The panel's buttons are one toolbar, as the flight controls are: a screen reader
    // operates it in its focus mode, so the step key steps the flight instead of moving the
    // reader's cursor.
    $("DemoButtons").setAttribute("role", "toolbar");
    $("DemoButtons").setAttribute("aria-labelledby", "DemoTitle");
    $("DemoPause").addEventListener("click", () => {
        demo.player.TogglePause();
        FollowDemonstration();
    });
    $("DemoStep").addEventListener("click", () => {
        demo.player.StepOnce();
        FollowDemonstration();
    });
    $("DemoStartAgain").addEventListener("click", () => {
        demo.player.StartAgain();
        FollowDemonstration();
    });
    $("DemoClose").addEventListener("click", CloseDemonstration);
    // The demonstration's keys work wherever the focus is while it is shown, as the game's
    // key router answers them for the desktop too (game/key_router.h).
    function DemonstrationKey(event) {
        const D = module.DemonstrationCommand;
        const buttons = new Map([[D.TogglePause, "DemoPause"], [D.Step, "DemoStep"], [D.StartAgain, "DemoStartAgain"], [D.Close, "DemoClose"]]);
        const key = module.KeyName[KeyNames[event.key] ?? "Other"];
        const id = buttons.get(module.RouteDemonstrationKey(key, ModifiersOf(event), document.activeElement instanceof HTMLButtonElement));
        if (id) {
            if (!$(id).disabled)
                $(id).click();
            event.preventDefault();
        }
    }
    $("Demonstration").addEventListener("keydown", (event) => {
        DemonstrationKey(event);
        // Keys in the demonstration stay there: they fly nothing.
        event.stopPropagation();
    });
    $("OpenDemonstration").addEventListener("click", () => {
        if (!page.FlightHasEnded())
            return;
        const start = `${page.StartX()} ${page.StartY()}`;
        ShowPlanning();
        if (demo.plans.has(start)) {
            ShowDemonstration(demo.plans.get(start));
            return;
        }
        document.body.setAttribute("aria-busy", "true");
        $("OpenDemonstration").disabled = true;
        demo.waiting = start;
        PlanAhead();
    });

    return {PlanAhead, PlannerWorker, Fit: FitDemonstration, Key: DemonstrationKey, state: demo};
}
