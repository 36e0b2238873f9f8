// The teacher's page with the largest class sheet it takes, in headless Chromium (Debian's,
// through puppeteer-core from web/package-lock.json). Run after ./web.sh and a native build of
// web_reference (which makes the sheet's codes with the key the page is built with):
//
//   node bench/teacher_page_bench.mjs [build/web/astrodrift-teacher.html] [web_reference] [score-key]
//
// Prints one line per figure with its limit:
// - a sheet of 50,000 lines opened as a file: from the file chosen to the table's first rows
//   painted, the longest the page went without a frame meanwhile, and the longest task on its
//   main thread;
// - the table scrolled a page at a time through 40 pages: the longest a scroll took to be
//   painted;
// - the renderer's peak memory (the tab's process, its grading worker included, as the system
//   counts it);
// - a file of 1 GB: from the file chosen to the page's refusal.
import {execFileSync} from "node:child_process";
import {closeSync, mkdtempSync, openSync, readFileSync, readdirSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {Launch, OpenGame} from "../tests/web/browser.mjs";

const root = join(dirname(fileURLToPath(import.meta.url)), "..");
const pagePath = process.argv[2] || join(root, "build", "web", "astrodrift-teacher.html");
const referencePath = process.argv[3] || join(root, "build", "asan", "tests", "web", "web_reference");
const keyPath = process.argv[4] || join(root, "packaging", "score-key");
const results = [];
function Report(name, value, unit, limit) {
    const ok = value <= limit;
    results.push(ok);
    console.log(`${name.padEnd(52)} ${value.toFixed(1).padStart(8)} ${unit}   (limit ${limit} ${unit})${ok ? "" : "  OVER"}`);
}

// A class of 50,000 lines: a header and 49,999 students, with codes of 6 races among them, so
// that every remark the checker makes of copies is made over and over.
const folder = mkdtempSync(join(tmpdir(), "astrodrift-teacher-bench-"));
const codes = Array.from({length: 6}, (_, i) =>
    JSON.parse(execFileSync(referencePath, [String(i + 1), `Student ${i}`, keyPath], {encoding: "utf8"})).code);
const sheet = join(folder, "class.csv");
writeFileSync(sheet, "Name,Code\n" + Array.from({length: 49999}, (_, i) => `Student ${i},${codes[i % codes.length]}`).join("\n") + "\n");
const huge = join(folder, "huge.csv");
closeSync(openSync(huge, "w"));
execFileSync("truncate", ["-s", "1G", huge]);

// The largest resident set any renderer process of this browser reached.
function RendererPeakMegabytes(browserPid) {
    const processes = [];
    for (const entry of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        try {
            const status = readFileSync(`/proc/${entry}/status`, "utf8");
            processes.push({pid: Number(entry), parent: Number(/PPid:\s+(\d+)/.exec(status)[1]),
                            peak: Number(/VmHWM:\s+(\d+) kB/.exec(status)?.[1] ?? 0) / 1024,
                            renderer: readFileSync(`/proc/${entry}/cmdline`, "utf8").includes("--type=renderer")});
        } catch {
            // the process ended meanwhile
        }
    }
    const ours = new Set([browserPid]);
    for (let grew = true; grew;) {
        grew = false;
        for (const entry of processes) {
            if (!ours.has(entry.pid) && ours.has(entry.parent)) {
                ours.add(entry.pid);
                grew = true;
            }
        }
    }
    return Math.max(0, ...processes.filter((entry) => entry.renderer && ours.has(entry.pid)).map((entry) => entry.peak));
}

// From the file chosen to what it makes painted, with a watch on the frames and the long tasks
// meanwhile.
async function Timed(tab, path) {
    await tab.evaluate(() => {
        window.timing = {longestGap: 0, longestTask: 0};
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries())
                window.timing.longestTask = Math.max(window.timing.longestTask, entry.duration);
        }).observe({type: "longtask"});
        document.getElementById("Open").addEventListener("change", () => {
            const start = performance.now();
            let last = start;
            let watching = true;
            const watch = (now) => {
                window.timing.longestGap = Math.max(window.timing.longestGap, now - last);
                last = now;
                if (watching)
                    requestAnimationFrame(watch);
            };
            requestAnimationFrame(watch);
            document.addEventListener("astrodrift-graded", () => {
                requestAnimationFrame(() => requestAnimationFrame((now) => {
                    watching = false;
                    window.timing.time = now - start;
                }));
            }, {once: true});
        }, {capture: true, once: true});
    });
    await (await tab.$("#Open")).uploadFile(path);
    await tab.waitForFunction(() => window.timing.time !== undefined, {timeout: 60000});
    return tab.evaluate(() => window.timing);
}

const browser = await Launch();
try {
    const {tab, faults} = await OpenGame(browser, pagePath, {query: {lang: "en"}, width: 1366, height: 768});
    Report("renderer's peak memory with the page open", RendererPeakMegabytes(browser.process().pid), "MB", 300);
    const graded = await Timed(tab, sheet);
    const shown = await tab.$$eval("#Rows tr[aria-rowindex]", (rows) => rows.length);
    Report("50,000 lines opened, graded and shown", graded.time, "ms", 1500);
    Report("longest gap between frames meanwhile", graded.longestGap, "ms", 100);
    Report("longest main-thread task meanwhile", graded.longestTask, "ms", 100);

    const scrolled = await tab.evaluate(async () => {
        const view = document.getElementById("Result");
        let longest = 0;
        for (let i = 0; i < 40; ++i) {
            const start = performance.now();
            view.scrollTop += view.clientHeight;
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            longest = Math.max(longest, performance.now() - start);
        }
        return longest;
    });
    Report("a page of rows scrolled and painted, slowest of 40", scrolled, "ms", 50);
    Report("renderer's peak memory", RendererPeakMegabytes(browser.process().pid), "MB", 300);

    const refused = await Timed(tab, huge);
    Report("a 1 GB file refused", refused.time, "ms", 1000);
    if (shown === 0 || faults.length) {
        console.log(`rows shown: ${shown}\n${faults.join("\n")}`);
        results.push(false);
    }
} finally {
    await browser.close();
    rmSync(folder, {recursive: true, force: true});
}
process.exitCode = results.every(Boolean) && results.length > 0 ? 0 : 1;
