// The browser edition's speed and size in headless Chromium (Debian's, through puppeteer-core
// from web/package-lock.json), measured as a person meets it: from the key to the frame on the
// screen. Run after ./web.sh:
//
//   node bench/web_bench.mjs [build/web/astrodrift.html]
//
// Prints one line per figure with its limit, and fails when a figure is over its limit or when a
// key had no frame drawn and presented for it:
// - open: from the start of loading the file to the first frame painted after the game is shown,
//   unthrottled and with the CPU slowed 4×;
// - move: a key pressed with 450 to 499 seconds in the flight, from the key event to the frame
//   that shows its move (Chromium's EventLatency in a trace of the run), median and worst, both
//   to the frame drawn (without the wait for the display's refresh) and to the refresh that
//   shows it, with the flight log closed and open (its table then 450 to 499 rows), at
//   1×, with the CPU slowed 4× and 6× (a low-end Chromebook), and on a phone's viewport
//   (390×844 at 3 device pixels a CSS pixel, where the open log is a view of its own) with the
//   log closed at 1× and 4×; the flight coasts at its start (seed 81) for 470 s, then flies
//   right across the boundary, which flips the view; each key waits for the last one's frame
//   and a moment more;
// - hold: a key held down with the log open at 4×, the browser repeating it 60 times a second:
//   frames presented a second, and whether every repeat moved the ship;
// - plan: the fast flight, asked for 2 s after the flight can go no further, at 4×: from the
//   click to the demonstration shown;
// - size of astrodrift.html, and memory after the 499-second flight with the flight log open
//   (the JavaScript heap as Chromium counts it, plus the module's memory).
import {statSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {Launch, OpenGame} from "../tests/web/browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const pagePath = process.argv[2] || join(root, "build", "web", "astrodrift.html");
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const results = [];
function Report(name, value, unit, limit, atLeast = false) {
    const ok = atLeast ? value >= limit : value <= limit;
    results.push(ok);
    const digits = unit === "MB" ? 2 : 1;
    console.log(`${name.padEnd(66)} ${value.toFixed(digits).padStart(8)} ${unit}   (${atLeast ? "at least" : "limit"} ${limit} ${unit})${ok ? "" : "  OVER"}`);
}
function Fault(text) {
    results.push(false);
    console.log(`FAIL: ${text}`);
}

const Desktop = {width: 1000, height: 900, ratio: 1, mobile: false};
// One frame at 60 Hz: the limit of a move's median to the frame drawn. Shown on the screen, a
// move waits for the display's next refresh besides, so its median there is limited to two.
const FrameTime = 16.7;
const PersonsPause = 30; // ms at least between a move on the screen and the next key
const Phone = {width: 390, height: 844, ratio: 3, mobile: true};
const TraceCategories = ["cc", "benchmark", "input", "latencyInfo", "devtools.timeline"];
const frame = (tab) => tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
// Until the frame drawn after the last change is on the screen: the one after it has begun.
const presented = (tab) => tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(resolve, 0)))));

// From a trace: every key press's time from its event to the frame that shows it, in ms, two
// ways. "presented" is Chromium's EventLatency as it stands: from the event to the compositor's
// presentation of the frame, which waits for the display's next refresh to begin the page's frame
// (at 60 Hz up to 16.7 ms, and with a key pressed just after a frame nearly all of it), and may
// wait for another to draw it. "drawn" is the same span ended when the frame is drawn (the draw's
// swap begins) and without those two waits (the stage from the event's handling to the refresh
// that begins the page's frame, and the stage from the frame's arrival in the display compositor
// to its draw): what the page and the browser spend on the key, as a frame clock that begins a
// frame and draws it as soon as one is needed would show it. Chromium's switches for such a clock
// (--disable-frame-rate-limit, --disable-gpu-vsync) leave its headless and software-drawn frames
// at 60 a second, so the waits are taken out of the trace.
const RefreshWaits = new Set(["RendererMainFinishedToBeginImplFrame", "RendererCompositorFinishedToBeginImplFrame",
                              "ReceiveCompositorFrameToStartDraw"]);
function KeyLatencies(trace) {
    const events = JSON.parse(Buffer.from(trace).toString("utf8")).traceEvents;
    events.sort((a, b) => a.ts - b.ts);
    const open = new Map();
    const presented = [];
    const drawn = [];
    for (const event of events) {
        if (event.ph !== "b" && event.ph !== "e")
            continue;
        const key = `${event.pid} ${event.id2?.local ?? event.id}`;
        if (event.name === "EventLatency") {
            if (event.ph === "b" && event.args?.event_latency?.event_type === "KEY_PRESSED") {
                open.set(key, {begun: event.ts, waited: 0, stages: new Map()});
            } else if (event.ph === "e" && open.has(key)) {
                const latency = open.get(key);
                open.delete(key);
                presented.push((event.ts - latency.begun) / 1000);
                const draw = latency.stages.get("StartDrawToSwapStart");
                if (draw?.ended !== undefined)
                    drawn.push((draw.ended - latency.begun - latency.waited) / 1000);
            }
            continue;
        }
        // The stages of a key's latency share its id and nest inside it.
        const latency = open.get(key);
        if (!latency)
            continue;
        if (event.ph === "b") {
            latency.stages.set(event.name, {begun: event.ts});
        } else if (latency.stages.has(event.name)) {
            const stage = latency.stages.get(event.name);
            stage.ended = event.ts;
            if (RefreshWaits.has(event.name))
                latency.waited += stage.ended - stage.begun;
        }
    }
    return {presented, drawn};
}
function FramesPresented(trace) {
    return JSON.parse(Buffer.from(trace).toString("utf8")).traceEvents.filter((event) => event.name === "Display::FrameDisplayed").length;
}

async function Open(browser, screen, throttle) {
    const opened = await OpenGame(browser, pagePath, {query: {seed: 81}, ...screen});
    await opened.tab.emulateCPUThrottling(throttle > 1 ? throttle : null);
    return opened;
}

// One flight to 499 s by keys, the last 49 moves traced; answers their latencies.
async function Fly(browser, screen, throttle, withLog) {
    const opened = await Open(browser, screen, throttle);
    const {tab} = opened;
    await tab.evaluate((withLog) => {
        const $ = (id) => document.getElementById(id);
        $("ButOk0").click();
        if (withLog)
            $("OpenFlightLog").click();
        for (let i = 0; i < 450; ++i)
            $("ButAcc0").click();
        $("space").tabIndex = -1;
        $("space").focus();
    }, withLog);
    await frame(tab);
    await frame(tab);
    await tab.tracing.start({categories: TraceCategories});
    let presses = 0;
    let seconds = 450;
    while (seconds < 499) {
        if (seconds === 470) {
            // Heading right, across the boundary; typed outside the trace's keys.
            await tab.evaluate(() => {
                const box = document.getElementById("TextAngle");
                box.value = "90";
                box.dispatchEvent(new Event("input"));
                document.getElementById("space").focus();
            });
        }
        await tab.keyboard.press(seconds >= 470 && seconds < 474 ? "ArrowUp" : "ArrowDown");
        ++presses;
        // A person's pace: the next key a moment after the move is on the screen, at no fixed
        // point of the display's refresh: the pause after each frame is a little longer each
        // time, by a step that is no whole part of a frame, so the keys fall at every point of
        // it in turn. Keys faster than that are the held key's below.
        await presented(tab);
        await new Promise((resolve) => setTimeout(resolve, PersonsPause + (presses * 6.1) % FrameTime));
        const now = await tab.evaluate(() => window.astrodrift.page.ElapsedSeconds());
        if (now !== seconds + 1) {
            await tab.tracing.stop();
            return {...opened, presses, seconds, lost: `at ${seconds} s a key moved the ship ${now - seconds} s`};
        }
        seconds = now;
    }
    await presented(tab);
    const latencies = KeyLatencies(await tab.tracing.stop());
    return {...opened, latencies, presses, seconds};
}

function ReportMoves(name, flown) {
    const {presented = [], drawn = []} = flown.latencies ?? {};
    if (flown.lost)
        Fault(`${name}: ${flown.lost}`);
    else if (presented.length < flown.presses || drawn.length < flown.presses)
        Fault(`${name}: ${flown.presses - Math.min(presented.length, drawn.length)} of ${flown.presses} keys had no frame drawn and presented`);
    if (drawn.length) {
        Report(`${name}, to the frame drawn, median`, median(drawn), "ms", FrameTime);
        Report(`${name}, to the frame drawn, worst`, Math.max(...drawn), "ms", 50);
    }
    if (presented.length) {
        Report(`${name}, to the refresh shown, median`, median(presented), "ms", 2 * FrameTime);
        Report(`${name}, to the refresh shown, worst`, Math.max(...presented), "ms", 50);
    }
}

const browser = await Launch();
try {
    // Open to first painted frame, the best of five fresh tabs (the first one also warms the disk
    // cache, as a second opening of the file would find it).
    for (const throttle of [1, 4]) {
        const opens = [];
        for (let i = 0; i < 5; ++i) {
            const tab = await browser.newPage();
            await tab.setViewport({width: 800, height: 489});
            await tab.emulateCPUThrottling(throttle > 1 ? throttle : null);
            await tab.evaluateOnNewDocument(() => {
                document.addEventListener("astrodrift-ready", () => {
                    requestAnimationFrame(() => requestAnimationFrame((now) => { window.firstFrame = now; }));
                });
            });
            await tab.goto(`file://${pagePath}?seed=81`, {waitUntil: "load"});
            await tab.waitForFunction(() => window.firstFrame !== undefined, {timeout: 60000});
            opens.push(await tab.evaluate(() => window.firstFrame));
            await tab.close();
        }
        Report(`open to first painted frame at ${throttle}×, best of 5`, Math.min(...opens), "ms", throttle > 1 ? 400 : 300);
    }

    for (const [screen, where] of [[Desktop, ""], [Phone, ", phone 390×844"]]) {
        for (const throttle of screen === Phone ? [1, 4] : [1, 4, 6]) {
            // On a phone the open log is a view of its own, where keys fly nothing.
            for (const withLog of screen === Phone ? [false] : [false, true]) {
                const flown = await Fly(browser, screen, throttle, withLog);
                ReportMoves(`key, ${withLog ? "log open" : "log closed"}, ${throttle}×${where}`, flown);
                if (flown.faults.length)
                    Fault(flown.faults.join("\n"));
                if (screen === Desktop && throttle === 4 && withLog) {
                    const {tab} = flown;
                    await tab.emulateCPUThrottling(null);
                    const metrics = await (await tab.createCDPSession()).send("Performance.enable").then(() => tab.metrics());
                    const moduleBytes = await tab.evaluate(() => window.astrodrift.module.HEAPU8.buffer.byteLength);
                    Report(`memory after ${flown.seconds} s with the log open`, (metrics.JSHeapUsedSize + moduleBytes) / 2 ** 20, "MB", 64);
                }
                await flown.tab.close();
            }
        }
    }

    // A key held down with the log open at 4×: the browser's repeats at 60 a second.
    {
        const {tab} = await Open(browser, Desktop, 4);
        await tab.evaluate(() => {
            document.getElementById("ButOk0").click();
            document.getElementById("OpenFlightLog").click();
            for (let i = 0; i < 400; ++i)
                document.getElementById("ButAcc0").click();
            document.getElementById("space").tabIndex = -1;
            document.getElementById("space").focus();
        });
        await frame(tab);
        const before = await tab.evaluate(() => window.astrodrift.page.ElapsedSeconds());
        await tab.tracing.start({categories: TraceCategories});
        const Repeats = 60;
        const start = performance.now();
        for (let i = 0; i < Repeats; ++i) {
            await tab.keyboard.down("ArrowDown");
            await new Promise((resolve) => setTimeout(resolve, Math.max(0, start + (i + 1) * 1000 / 60 - performance.now())));
        }
        await tab.keyboard.up("ArrowDown");
        const elapsed = (performance.now() - start) / 1000;
        await frame(tab);
        const frames = FramesPresented(await tab.tracing.stop());
        const moved = await tab.evaluate(() => window.astrodrift.page.ElapsedSeconds()) - before;
        Report("holding a key, log open, 4×: frames presented a second", frames / elapsed, "/s", 50, true);
        if (moved !== Repeats)
            Fault(`holding a key for ${Repeats} repeats moved the ship ${moved} times`);
        await tab.close();
    }

    // The fast flight, asked for 2 s after the flight can go no further, at 4×.
    {
        const {tab} = await Open(browser, Desktop, 4);
        const ended = await tab.evaluate(() => {
            document.getElementById("ButOk0").click();
            for (let i = 0; i < 600 && document.getElementById("OpenDemonstration").hidden; ++i)
                document.getElementById("ButAcc0").click();
            return !document.getElementById("OpenDemonstration").hidden;
        });
        if (!ended) {
            Fault("the flight did not end, so no demonstration was offered");
        } else {
            await new Promise((resolve) => setTimeout(resolve, 2000));
            const shown = await tab.evaluate(async () => {
                const start = performance.now();
                const shown = new Promise((resolve) => document.addEventListener("astrodrift-demonstration", resolve, {once: true}));
                document.getElementById("OpenDemonstration").click();
                await shown;
                await new Promise((resolve) => requestAnimationFrame(resolve));
                return performance.now() - start;
            });
            Report("fast flight shown, asked 2 s after the flight ended, 4×", shown, "ms", 200);
        }
        await tab.close();
    }
    Report("astrodrift.html", statSync(pagePath).size / 2 ** 20, "MB", 1.5);
} finally {
    await browser.close();
}
process.exitCode = results.every(Boolean) && results.length > 0 ? 0 : 1;
