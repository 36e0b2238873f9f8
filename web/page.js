"use strict";
// The browser face of the game: builds the controls at the window's positions, forwards what
// the person does to the game session in the module and shows what the session answers. No rule
// of the game is decided here.
(() => {
    const {WindowWidth, WindowHeight} = TouchLayout; // the window's size in pixels
    const PixelsPerMillimetre = 96 / 25.4;
    const ExplosionWidth = 21;
    const ExplosionHeight = 19;

    // A box in CSS pixels (left, top, width, height), as the game's control table gives it.
    function Place(id, box) {
        const element = document.getElementById(id);
        element.style.left = box[0] + "px";
        element.style.top = box[1] + "px";
        element.style.width = box[2] + "px";
        element.style.height = box[3] + "px";
    }

    const $ = (id) => document.getElementById(id);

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
        const tr = (context, text) => module.Translate(context, text);
        const pageText = (text) => module.PageText(text);
        const formText = (text) => tr("astrodrift::Form1", text);

        // Every control where the game's control table puts it, relative to its panel.
        for (const control of module.ControlTable()) {
            if ($(control.id))
                Place(control.id, control.pixels);
        }

        const C = module.GameControl;
        const page = new module.Page(Seed(), $("astrodrift-score-key").textContent, 1);
        const canvas = $("space");
        const context2d = canvas.getContext("2d");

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
        canvas.setAttribute("aria-label", pageText("The course and the flight; the flight log and a fast flight from this start are in the bar beside the game"));
        $("OpenFlightLog").textContent = formText("Flight log…");
        $("OpenDemonstration").textContent = tr("astrodrift::DemonstrationOffer", "Show a fast flight from this start");
        $("CopyCode").textContent = pageText("Copy code");
        $("LanguageLabel").textContent = pageText("Language");
        for (const code of Languages) {
            const option = document.createElement("option");
            option.value = code;
            option.textContent = {en: "English", de: "Deutsch", fr: "Français", es: "Español"}[code];
            option.selected = code === language;
            $("Language").append(option);
        }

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

        let ended = false;
        let shownScale = 0; // device pixels per CSS pixel of the window

        function Paint() {
            const rect = page.TakeDirtyRect();
            if (rect.w === 0)
                return;
            const width = page.CanvasWidth();
            const height = page.CanvasHeight();
            const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, page.CanvasPixels(), width * height * 4);
            context2d.putImageData(new ImageData(pixels, width, height), 0, 0, rect.x, rect.y, rect.w, rect.h);
        }

        // The whole window scaled to fit the browser window, or on a small screen its controls
        // arranged for touch (touch_layout.js); the canvas drawn at the device's pixels, so its
        // lines stay sharp at any device pixel ratio.
        function Fit() {
            const scale = TouchLayout.Fit(!$("FlightLog").hidden);
            const deviceScale = scale * (window.devicePixelRatio || 1);
            if (deviceScale !== shownScale) {
                shownScale = deviceScale;
                page.SetScale(deviceScale);
                canvas.width = page.CanvasWidth();
                canvas.height = page.CanvasHeight();
                // The canvas's pixels are whole, so its box is sized by them: one that a fraction
                // of a pixel wider or narrower would have the browser blur every line.
                canvas.style.width = `${canvas.width / deviceScale}px`;
                canvas.style.height = `${canvas.height / deviceScale}px`;
            }
            TouchLayout.ScaleCourse(canvas, canvas.width / deviceScale, canvas.height / deviceScale);
            Paint();
        }

        // The screen reader's sentences, the game's own voice and its sounds (voice.js).
        const listening = AstrodriftListening.Start({
            bar: $("bar"), narrator: $("narrator"), language,
            label: (which) => module.SwitchLabel(which),
            setLongMoves: (on) => page.SetLongMoves(on),
        });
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
            PlanAhead();

            const explosion = $("ImgExplode");
            explosion.hidden = !page.ExplosionShown();
            if (page.ExplosionShown()) {
                TouchLayout.PlaceOnCourse(explosion, page.ExplosionX() * PixelsPerMillimetre,
                                          page.ExplosionY() * PixelsPerMillimetre, ExplosionWidth, ExplosionHeight);
            }
            Paint();
            FollowLog(answer);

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

        // The flight log, following the flight while it is open, as the desktop's log window.
        const log = {
            open: false,
            shownRows: 0,
            dirty: true,
        };
        const logText = (text) => tr("astrodrift::FlightLogWindow", text);
        $("FlightLogTitle").textContent = logText("Flight log – Astrodrift");
        $("FlightLog").setAttribute("aria-description", logText("Every second of the flight as data: the table, two plots, and the table saved as CSV or copied. Esc closes the window."));
        $("LogTableBox").setAttribute("aria-label", logText("Flight log table"));
        $("LogTable").setAttribute("aria-label", logText("Flight log table"));
        $("LogTable").setAttribute("aria-description", logText("One row per second of the flight, from 0 to now; the engine column and the events are for the second that starts in that row"));
        $("ButCopy").textContent = logText("Copy");
        $("ButCopy").setAttribute("aria-description", logText("Copies the table, tab-separated, for pasting into a spreadsheet"));
        $("ButSaveCsv").textContent = logText("Save as CSV…");
        $("ButSaveCsv").setAttribute("aria-description", logText("Saves the table as a file of comma-separated values"));
        $("CloseFlightLog").textContent = pageText("Close");
        {
            const headers = page.LogHeaders(false);
            const spoken = page.LogHeaders(true);
            const row = $("LogHead").firstElementChild;
            headers.forEach((header, column) => {
                const cell = document.createElement("div");
                cell.setAttribute("role", "columnheader");
                // The short header for the eye; a screen reader reads the spoken one, as the
                // header and as the name each cell of its column is read with.
                const shown = document.createElement("span");
                shown.setAttribute("aria-hidden", "true");
                shown.textContent = header;
                const heard = document.createElement("span");
                heard.className = "visually-hidden";
                heard.textContent = spoken[column];
                cell.append(shown, heard);
                row.append(cell);
            });
        }

        // The table's rows are a window over the flight's seconds: only those in view (and a few
        // beside them) are elements, reused as the view moves, so a new second costs the same
        // with 499 rows above it as with none. The rows in the window stay in the table's order
        // and say which row of the whole table each is, for a screen reader.
        const LogRowHeight = 15; // CSS pixels, as the style sheet sets them
        const LogRowsBeyondView = 4;
        const logWindow = {rows: [], spare: [], boxHeight: 0, fromBottom: 0};

        function FillLogRow(row, index) {
            const cells = page.LogRowCells(index);
            while (row.childElementCount < cells.length) {
                const cell = document.createElement("div");
                cell.setAttribute("role", "cell");
                row.append(cell);
            }
            cells.forEach((text, column) => {
                const cell = row.children[column];
                if (cell.textContent !== text)
                    cell.textContent = text;
            });
            row.logIndex = index;
            row.style.transform = `translateY(${index * LogRowHeight}px)`;
            row.setAttribute("aria-rowindex", String(index + 2));
        }

        // Shows rows first to last of the table, rewriting those from kept on.
        function ShowLogRows(count, kept) {
            const body = $("LogBody");
            body.style.height = `${count * LogRowHeight}px`;
            $("LogTable").setAttribute("aria-rowcount", String(count + 1));
            // The newest row is at the bottom of the box when the view is at its end; the view is
            // measured from there (the box lays its table out from the bottom up).
            const inView = Math.ceil(logWindow.boxHeight / LogRowHeight) + 1;
            const bottom = count - 1 - Math.floor(logWindow.fromBottom / LogRowHeight);
            const last = Math.min(count - 1, bottom + LogRowsBeyondView);
            const first = Math.max(0, bottom - inView - LogRowsBeyondView);
            const rows = logWindow.rows;
            const keep = [];
            for (const row of rows) {
                if (row.logIndex >= first && row.logIndex <= last && row.logIndex < kept)
                    keep.push(row);
                else {
                    row.remove();
                    logWindow.spare.push(row);
                }
            }
            const shown = [];
            let next = 0;
            for (let index = first; index <= last; ++index) {
                if (next < keep.length && keep[next].logIndex === index) {
                    shown.push(keep[next++]);
                    continue;
                }
                let row = logWindow.spare.pop();
                if (!row) {
                    row = document.createElement("div");
                    row.className = "logRow";
                    row.setAttribute("role", "row");
                }
                FillLogRow(row, index);
                // In the table's order: before the first kept row below it.
                body.insertBefore(row, next < keep.length ? keep[next] : null);
                shown.push(row);
            }
            logWindow.rows = shown;
        }

        function DrawPlot(id, draw, describe) {
            const plot = $(id);
            const ratio = window.devicePixelRatio || 1;
            // Sizes as the observer last reported them: reading them here would lay the page out
            // in the middle of the frame.
            const size = logWindow.sizes.get(plot) ?? [plot.clientWidth, plot.clientHeight];
            const width = Math.max(100, size[0]);
            const height = Math.max(80, size[1]);
            if (plot.width !== Math.round(width * ratio) || plot.height !== Math.round(height * ratio)) {
                plot.width = Math.round(width * ratio);
                plot.height = Math.round(height * ratio);
            }
            const context = plot.getContext("2d");
            context.setTransform(ratio, 0, 0, ratio, 0, 0);
            module.plotContext = context;
            draw(width, height);
            plot.setAttribute("aria-description", describe());
        }

        // Brings the open log up to the flight: rows below kept stay, the rest are written anew.
        // Once a frame at most, before it is painted, so a burst of keys lays the table out once.
        function FollowLog(answer) {
            if (answer) {
                log.dirty = true;
                if (answer.logNewFlight)
                    log.kept = 0;
                else
                    log.kept = Math.min(log.kept ?? log.shownRows, answer.logKept);
            }
            if (!log.open || !log.dirty || log.frame)
                return;
            log.frame = requestAnimationFrame(UpdateLog);
        }

        function UpdateLog() {
            log.frame = 0;
            if (!log.open || !log.dirty)
                return;
            log.dirty = false;
            const count = page.LogRowCount();
            const kept = Math.min(log.kept ?? 0, log.shownRows);
            log.kept = undefined;
            // The newest second in view, as the desktop's table follows the flight. The box keeps
            // its end in view by itself; only a view scrolled back is brought to it.
            if (logWindow.fromBottom > 0 && (count !== log.shownRows || kept < count)) {
                logWindow.fromBottom = 0;
                $("LogTableBox").scrollTop = 0;
            }
            ShowLogRows(count, kept);
            log.shownRows = count;
            // The plots, drawn whole, are the costliest part: while keys come faster than ten
            // a second they are drawn ten times a second, in frames of their own, and the moves'
            // frames show the course and the table.
            const since = performance.now() - log.plotsDrawn;
            if (!(since < PlotInterval))
                DrawPlots();
            else if (!log.plotTimer)
                log.plotTimer = setTimeout(() => requestAnimationFrame(DrawPlots), PlotInterval - since);
        }

        const PlotInterval = 100; // ms
        function DrawPlots() {
            clearTimeout(log.plotTimer);
            log.plotTimer = 0;
            if (!log.open)
                return;
            log.plotsDrawn = performance.now();
            DrawPlot("SpeedPlot", (w, h) => page.DrawLogSpeedPlot(w, h), () => page.LogSpeedPlotDescription());
            DrawPlot("VelocityPlot", (w, h) => page.DrawLogVelocityPlot(w, h), () => page.LogVelocityPlotDescription());
            $("SpeedPlot").setAttribute("aria-label", logText("Speed and fuel against time"));
            $("VelocityPlot").setAttribute("aria-label", logText("Velocity diagram"));
        }

        // The sizes of the table's box and of the plots, as the browser reports them after it
        // lays the page out; a scroll of the table moves its window of rows. Either brings the
        // log up to date once a frame, rows already shown kept.
        function RedrawLog() {
            log.dirty = true;
            log.kept ??= log.shownRows;
            FollowLog(null);
        }
        logWindow.sizes = new Map();
        const logSizes = new ResizeObserver((entries) => {
            for (const entry of entries) {
                const box = entry.contentRect;
                if (entry.target === $("LogTableBox"))
                    logWindow.boxHeight = box.height;
                else
                    logWindow.sizes.set(entry.target, [box.width, box.height]);
            }
            RedrawLog();
        });
        for (const id of ["LogTableBox", "SpeedPlot", "VelocityPlot"])
            logSizes.observe($(id));
        $("LogTableBox").addEventListener("scroll", () => {
            logWindow.fromBottom = Math.max(0, -$("LogTableBox").scrollTop);
            RedrawLog();
        }, {passive: true});

        function OpenFlightLog() {
            log.open = true;
            log.dirty = true;
            log.shownRows = 0;
            log.kept = 0;
            $("FlightLog").hidden = false;
            Fit();
            logWindow.boxHeight = $("LogTableBox").clientHeight;
            logWindow.fromBottom = 0;
            log.plotsDrawn = undefined;
            UpdateLog();
            $("LogTableBox").focus();
        }

        function CloseFlightLog() {
            log.open = false;
            $("FlightLog").hidden = true;
            Fit();
            $("OpenFlightLog").focus();
        }

        async function CopyText(text) {
            try {
                await navigator.clipboard.writeText(text);
                return true;
            } catch (error) {
                const box = document.createElement("textarea");
                box.value = text;
                document.body.append(box);
                box.select();
                const copied = document.execCommand("copy");
                box.remove();
                return copied;
            }
        }

        $("OpenFlightLog").addEventListener("click", OpenFlightLog);
        $("CloseFlightLog").addEventListener("click", CloseFlightLog);
        $("ButCopy").addEventListener("click", async () => {
            if (await CopyText(page.LogTab()))
                $("LogStatus").textContent = pageText("The table is copied.");
        });
        $("ButSaveCsv").addEventListener("click", () => {
            const file = new Blob([page.LogCsv()], {type: "text/csv"});
            const link = document.createElement("a");
            link.href = URL.createObjectURL(file);
            link.download = "astrodrift-flight-log.csv";
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        });
        $("FlightLog").addEventListener("keydown", (event) => {
            if (event.key === "Escape") {
                CloseFlightLog();
                event.preventDefault();
            }
            // Keys in the log stay there: they fly nothing.
            event.stopPropagation();
        });

        // The demonstration: the planner works in a worker of its own, a second copy of the
        // module, so the page never waits for it; the flight is then shown move by move.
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
            const player = demo.player;
            const rect = player.TakeDirtyRect();
            if (rect.w === 0)
                return;
            const canvas = $("DemoCanvas");
            const width = player.CanvasWidth();
            const height = player.CanvasHeight();
            const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, player.CanvasPixels(), width * height * 4);
            canvas.getContext("2d").putImageData(new ImageData(pixels, width, height), 0, 0, rect.x, rect.y, rect.w, rect.h);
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
            if (ended || $("Demonstration").hidden)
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
            const modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) | (event.shiftKey ? 8 : 0);
            const key = module.KeyName[KeyNames[event.key] ?? "Other"];
            const id = buttons.get(module.RouteDemonstrationKey(key, modifiers, document.activeElement instanceof HTMLButtonElement));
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
        $("Language").addEventListener("change", () => {
            const address = new URL(location.href);
            address.searchParams.set("lang", $("Language").value);
            location.href = address.href;
            // Until the page in the new language replaces this one the menu shows the language
            // this one speaks: a student who is asked whether to leave the flight and stays
            // keeps it.
            $("Language").value = language;
        });
        addEventListener("pageshow", () => { $("Language").value = language; });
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

        // The keys are the game's key router's (game/key_router.h), as on the desktop: this
        // handler translates the browser's key event, asks the router and does what it says.
        const KeyNames = {ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
                          Enter: "Enter", Escape: "Escape", " ": "Space", ContextMenu: "Menu", Home: "Home"};
        const CommandButtons = new Map([[module.KeyCommand.Coast, "ButAcc0"], [module.KeyCommand.Thrust, "ButAcc1"],
                                        [module.KeyCommand.TurnClockwise, "ButRotate0"],
                                        [module.KeyCommand.TurnCounterClockwise, "ButRotate1"],
                                        [module.KeyCommand.PressOk, "ButOver"]]);
        const FlightKeysButtons = new Map([[C.Thrust, "ButAcc1"], [C.Coast, "ButAcc0"], [C.Restart, "ButRestart"]]);

        function KeyFocusOf(element) {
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

        function RouteKey(event) {
            const modifiers = (event.ctrlKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.metaKey ? 4 : 0) | (event.shiftKey ? 8 : 0);
            // A letter by what the layout types, or by its place where a modifier changed that.
            let letter = /^[a-z]$/i.test(event.key) ? event.key.toUpperCase() : "";
            if (!letter && modifiers && /^Key[A-Z]$/.test(event.code))
                letter = event.code.slice(3);
            const key = KeyNames[event.key] ?? (letter ? "Letter" : "Other");
            const printable = event.key.length === 1 && !/\p{C}/u.test(event.key);
            return page.RouteKey(module.KeyName[key], letter, printable, modifiers, KeyFocusOf(document.activeElement));
        }

        document.addEventListener("keydown", (event) => {
            if (ended)
                return;
            if (!$("Demonstration").hidden) {
                DemonstrationKey(event);
                return;
            }
            const answer = RouteKey(event);
            const F = module.FocusMove;
            const K = module.KeyCommand;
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
                Say(page.StateSummary());
            else if (answer.command === K.DescribeSurroundings)
                Say(page.Surroundings());
            else if (answer.command === K.Enter)
                Run(() => page.PressEnter());
            else if (CommandButtons.has(answer.command))
                Press(CommandButtons.get(answer.command));
            else
                return; // the focused control's key, or the browser's: the page has no canvas menu
            event.preventDefault();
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
            if (!ended && page.Phase() === "flying" && page.ElapsedSeconds() > 0) {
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
            FitDemonstration();
            log.dirty = true;
            log.kept = 0;
            FollowLog(null);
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
        if (window.visualViewport)
            visualViewport.addEventListener("resize", () => {
                const view = TouchLayout.Viewport();
                if (view.width !== log.viewWidth || view.height !== log.viewHeight) {
                    log.viewWidth = view.width;
                    log.viewHeight = view.height;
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
        setTimeout(PlannerWorker, 1000);
        // For the tests and the benchmark: the session, the module, and the log's update that
        // otherwise waits for the next frame.
        window.astrodrift = {page, module, Show, language, demo, updateLog: UpdateLog};
        document.documentElement.dataset.ready = "true";
        document.dispatchEvent(new CustomEvent("astrodrift-ready"));
    }

    AstrodriftModule().then(Start);
})();
