// The browser edition's speed and size in headless Chromium (Debian's, through puppeteer-core
// from web/package-lock.json). Run after ./web.sh:
//
//   node bench/web_bench.mjs [build/web/astrodrift.html]
//
// Prints one line per figure with its limit:
// - open: from the start of loading the file to the first frame painted after the game is shown;
// - move and flip: a move handled and painted (the click's handler, the session's move, the
//   canvas's rasterising and its copy onto the HTML canvas), median over the moves made with
//   450 to 499 steps in the flight, and the move that flips the view with 480 steps behind it;
//   the flight coasts at its start (seed 81) for 470 s, then flies right across the boundary;
//   then the same flight with the flight log open, its table and plots brought up to date and
//   the page laid out within each move;
// - plan: a fast flight planned in its Web Worker, from the click to the demonstration flying,
//   and the longest the main thread went without a frame meanwhile;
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
function Report(name, value, unit, limit) {
    const ok = value <= limit;
    results.push(ok);
    console.log(`${name.padEnd(44)} ${value.toFixed(unit === "MB" ? 2 : 1).padStart(8)} ${unit}   (limit ${limit} ${unit})${ok ? "" : "  OVER"}`);
}

const browser = await Launch();
try {
    // Open to first painted frame, the best of five fresh tabs (the first one also warms the disk
    // cache, as a second opening of the file would find it).
    const opens = [];
    for (let i = 0; i < 5; ++i) {
        const tab = await browser.newPage();
        await tab.setViewport({width: 800, height: 489});
        await tab.evaluateOnNewDocument(() => {
            document.addEventListener("astrodrift-ready", () => {
                requestAnimationFrame(() => requestAnimationFrame((now) => { window.firstFrame = now; }));
            });
        });
        await tab.goto(`file://${pagePath}?seed=81`, {waitUntil: "load"});
        await tab.waitForFunction(() => window.firstFrame !== undefined, {timeout: 20000});
        opens.push(await tab.evaluate(() => window.firstFrame));
        await tab.close();
    }
    Report("open to first painted frame, best of 5", Math.min(...opens), "ms", 300);

    // One flight, in a fresh tab so it starts where seed 81 puts it: a move is timed from the click to the canvas painted, and with the log open
    // until the log's table and plots are up to date and the page is laid out again.
    const Fly = async (withLog) => {
        const opened = await OpenGame(browser, pagePath, {query: {seed: 81}, width: 1000, height: 900});
        const timings = await opened.tab.evaluate((withLog) => {
        const $ = (id) => document.getElementById(id);
        const game = window.astrodrift;
        const timed = (id) => {
            const start = performance.now();
            $(id).click();
            if (withLog) {
                game.updateLog();
                void document.body.offsetHeight;
            }
            return performance.now() - start;
        };
        $("ButOk0").click();
        if (withLog)
            $("OpenFlightLog").click();
        const moves = [];
        let flip = 0;
        for (let i = 0; i < 470; ++i)
            moves.push(timed("ButAcc0"));
        const box = $("TextAngle");
        box.value = "90";
        box.dispatchEvent(new Event("input"));
        const page = game.page;
        for (let i = 0; page.ElapsedSeconds() < 499; ++i) {
            const before = page.FlightTrace().includes("view 0x0p+0");
            const time = timed(i < 4 ? "ButAcc1" : "ButAcc0");
            if (before && !page.FlightTrace().includes("view 0x0p+0"))
                flip = time;
            else
                moves.push(time);
        }
        return {moves, flip, seconds: page.ElapsedSeconds()};
        }, withLog);
        return {...timings, ...opened};
    };
    const alone = await Fly(false);
    await alone.tab.close();
    Report("move with 450-499 steps, median", median(alone.moves.slice(450)), "ms", 2);
    Report("flip with 480 steps", alone.flip, "ms", 4);
    const timings = await Fly(true);
    const {tab, faults} = timings;
    // The log's work is beyond the move's limit; it has to fit in a frame (16.7 ms at 60 Hz).
    Report("the same move with the log open, median", median(timings.moves.slice(450)), "ms", 16.7);
    Report("the same flip with the log open", timings.flip, "ms", 16.7);

    const metrics = await (await tab.createCDPSession()).send("Performance.enable").then(() => tab.metrics());
    const moduleBytes = await tab.evaluate(() => window.astrodrift.module.HEAPU8.buffer.byteLength);
    Report(`memory after ${timings.seconds} s with the log open`, (metrics.JSHeapUsedSize + moduleBytes) / 2 ** 20, "MB", 64);

    // Planning, with a watch on the main thread's frames meanwhile.
    await tab.click("#CloseFlightLog");
    for (let i = 0; i < 3; ++i)
        await tab.keyboard.press("ArrowDown");
    const planned = await tab.evaluate(async () => {
        const $ = (id) => document.getElementById(id);
        // End the flight: the demonstration is offered once it can go no further.
        if ($("OpenDemonstration").hidden)
            return null;
        let last = performance.now();
        let longest = 0;
        let watching = true;
        const watch = (now) => {
            longest = Math.max(longest, now - last);
            last = now;
            if (watching)
                requestAnimationFrame(watch);
        };
        requestAnimationFrame(watch);
        const start = performance.now();
        const shown = new Promise((resolve) => document.addEventListener("astrodrift-demonstration", resolve, {once: true}));
        $("OpenDemonstration").click();
        await shown;
        watching = false;
        return {time: performance.now() - start, longest};
    });
    if (planned) {
        Report("plan a fast flight in the worker", planned.time, "ms", 1500);
        Report("longest main-thread gap while planning", planned.longest, "ms", 100);
    } else {
        console.log("plan: the flight did not end, so no demonstration was offered");
        results.push(false);
    }
    Report("astrodrift.html", statSync(pagePath).size / 2 ** 20, "MB", 1.5);
    if (faults.length)
        console.log(faults.join("\n"));
} finally {
    await browser.close();
}
process.exitCode = results.every(Boolean) && results.length > 0 ? 0 : 1;
