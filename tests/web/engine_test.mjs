// The page in the other engines students have: Firefox ESR (through puppeteer-core over WebDriver
// BiDi) and WebKitGTK, Safari's engine (through its WebDriver, webdriver.mjs). In each: the
// controls sit at the window's positions at the page's scale, a whole race played by keys flies as
// the desktop's to a code of the desktop's initial and time, which astrodrift-check reads back with
// its seal, the flight log opens, follows the race with a row for every second, saves the desktop's
// CSV and closes, and the page logs no error or warning and asks for nothing but its own file.
// Screenshots of each phase go to SCREENSHOTS.
//
//   node engine_test.mjs PAGE firefox|webkit WEB_REFERENCE SCORE_KEY CHECKER SCREENSHOTS
import {execFileSync} from "node:child_process";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {Check, LaunchFirefox, PageAddress} from "./browser.mjs";
import {LaunchWebKit} from "./webdriver.mjs";

const [pagePath, engine, referencePath, keyPath, checkerPath, screenshots] = process.argv.slice(2);
mkdirSync(screenshots, {recursive: true});
const Seed = 5;
const Name = "Ada";
const reference = JSON.parse(execFileSync(referencePath, [String(Seed), Name, keyPath], {encoding: "utf8"}));

// left, top, width and height in twips, panel children relative to their panel.
const Window = {
    LabVelocity: [150, 120, 2370, 255], LabTime: [150, 360, 1215, 225], LabFuel: [1350, 360, 1080, 225],
    ButRotate1: [2730, 120, 345, 330], TextAngle: [3120, 165, 480, 285], ButRotate0: [3600, 120, 345, 330],
    ButAcc0: [4095, 150, 945, 255], ButAcc1: [5160, 150, 855, 255], ButRestart: [7920, 150, 705, 255],
    ButExit: [8670, 135, 795, 270], FrameHelp: [1200, 600, 6870, 5655],
};
const IntroPanel = {ButOk1: [840, 5160, 855, 375], ButOk2: [2640, 5160, 1455, 375], ButOk0: [4920, 5160, 1455, 375]};

// The same few things asked of either browser.
async function PuppeteerTab(browser) {
    const page = await browser.newPage();
    const seen = {faults: [], requests: []};
    page.on("console", (message) => {
        if (["error", "warn", "warning"].includes(message.type()))
            seen.faults.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on("pageerror", (error) => seen.faults.push(`page error: ${error.message}`));
    page.on("request", (request) => seen.requests.push(request.url()));
    return {
        engine: "firefox", seen,
        setViewport: (width, height) => page.setViewport({width, height}),
        goto: (url) => page.goto(url, {waitUntil: "load"}),
        url: async () => page.url(),
        evaluate: (fn, ...args) => page.evaluate(fn, ...args),
        evaluateAsync: (fn, ...args) => page.evaluate(fn, ...args),
        waitForFunction: (fn) => page.waitForFunction(fn, {timeout: 20000}),
        press: (key) => page.keyboard.press(key),
        async chord(modifier, key) {
            await page.keyboard.down(modifier);
            await page.keyboard.press(key);
            await page.keyboard.up(modifier);
        },
        type: (text) => page.keyboard.type(text),
        click: (selector) => page.click(selector),
        screenshot: (path) => page.screenshot({path}),
        close: () => browser.close(),
    };
}

const tab = engine === "webkit" ? await LaunchWebKit() : await PuppeteerTab(await LaunchFirefox());
try {
    await tab.setViewport(800, 489);
    const address = PageAddress(pagePath, {seed: Seed, lang: "en"});
    await tab.goto(address);
    await tab.waitForFunction(() => document.documentElement.dataset.ready === "true");
    Check((await tab.url()).startsWith("file:///"), `the page opened from ${await tab.url()}`);
    // What the page logs from here on, in a browser that tells the driver nothing of it.
    await tab.evaluate(() => {
        window.testFaults = [];
        for (const type of ["error", "warn"]) {
            const original = console[type];
            console[type] = (...args) => {
                window.testFaults.push(`console ${type}: ${args.join(" ")}`);
                original.apply(console, args);
            };
        }
        addEventListener("error", (event) => window.testFaults.push(`page error: ${event.message}`));
        addEventListener("unhandledrejection", (event) => window.testFaults.push(`rejected: ${event.reason}`));
    });
    const shot = (phase) => tab.screenshot(join(screenshots, `${engine}-${phase}.png`));
    const trace = () => tab.evaluate(() => window.astrodrift.page.FlightTrace());
    const text = (id) => tab.evaluate((id) => document.getElementById(id).textContent, id);
    const frames = () => tab.evaluateAsync(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));

    // The layout: the window's controls at its positions, at the scale the page shows it.
    const boxes = await tab.evaluate(() => {
        const all = {};
        for (const element of document.querySelectorAll("#Form1 [id]")) {
            const box = element.getBoundingClientRect();
            all[element.id] = [box.left, box.top, box.width, box.height];
        }
        all.scale = document.getElementById("Form1").getBoundingClientRect().width / 640;
        return all;
    });
    Check(boxes.scale > 0.6 && boxes.scale <= 1.01, `the window is shown at a scale of ${boxes.scale}`);
    const expect = (id, twips, origin) => {
        const want = twips.map((value, i) => (value / 15 + (i < 2 ? origin[i] : 0)) * boxes.scale);
        const got = boxes[id];
        Check(got && got.every((value, i) => Math.abs(value - want[i]) <= 1.5),
              `${id} is at ${got?.map((v) => v.toFixed(1))}, not ${want.map((v) => v.toFixed(1))}`);
    };
    for (const [id, twips] of Object.entries(Window))
        expect(id, twips, [0, 0]);
    for (const [id, twips] of Object.entries(IntroPanel))
        expect(id, twips, Window.FrameHelp.slice(0, 2).map((value) => value / 15));
    await shot("intro");

    // The race, by keys, with the log open and following it.
    await tab.press("Enter");
    Check(await trace() === reference.start, "the start differs from the desktop's");
    await tab.click("#OpenFlightLog");
    Check(await tab.evaluate(() => !document.getElementById("FlightLog").hidden), "the flight log does not open");
    await tab.click("#space");
    for (const [index, move] of reference.moves.entries()) {
        const key = {T: "ArrowUp", C: "ArrowDown", R: "ArrowRight", L: "ArrowLeft"}[move.token];
        if (key) {
            await tab.press(key);
        } else {
            await tab.click("#TextAngle");
            await tab.evaluate(() => document.getElementById("TextAngle").select());
            await tab.type(move.token.slice(1));
            await tab.press("Enter");
        }
        if (!Check(await trace() === move.trace, `after move ${index + 1} (${move.token}) the flight differs from the desktop's:\n${await trace()}\n${move.trace}`))
            break;
        if (index === 10)
            await shot("flying");
    }
    Check(await text("LabTime") === reference.time, `the time reads "${await text("LabTime")}"`);
    Check(await tab.evaluate(() => !document.getElementById("FrameWin").hidden), "the race-complete panel is not open");
    Check(await text("LabOver0") === reference.message, `the message is "${await text("LabOver0")}"`);
    await tab.type(Name);
    await tab.press("Enter");
    // The initial and the time letters are the desktop's; the random letters and their seal are
    // the page's own.
    const code = await text("Code");
    Check(code.length === reference.code.length && code.slice(4, -4) === reference.code.slice(4, -4),
          `the code is "${code}", the desktop's "${reference.code}"`);
    await frames();
    await shot("complete");
    const checked = execFileSync(checkerPath, ["--key-file", keyPath, code], {encoding: "utf8"});
    Check(checked.includes(`${reference.seconds}`) && /\bA\b/.test(checked) && checked.includes("seal holds"),
          `astrodrift-check reads ${code} as: ${checked}`);

    // The log: a row for every second, the newest in view, and Save as CSV… writes the desktop's
    // file (caught as the page hands it to the browser, so nothing is downloaded).
    const table = await tab.evaluate(() => ({
        count: Number(document.getElementById("LogTable").getAttribute("aria-rowcount")),
        last: [...document.querySelectorAll("#LogBody [role=row]")].map((row) => row.getAttribute("aria-rowindex")).at(-1),
        box: document.getElementById("CloseFlightLog").getBoundingClientRect().bottom <= innerHeight,
    }));
    Check(table.count === reference.seconds + 2 && table.last === String(reference.seconds + 2),
          `the log's table has ${table.count} rows, the last in view ${table.last}, for ${reference.seconds} s`);
    Check(table.box, "the log's Close button is below the page");
    await shot("log");
    await tab.evaluate(() => {
        const made = URL.createObjectURL.bind(URL);
        URL.createObjectURL = (file) => {
            window.testSaved = file;
            return made(file);
        };
        HTMLAnchorElement.prototype.click = function () {
            window.testSavedAs = this.download;
        };
    });
    await tab.click("#ButSaveCsv");
    const saved = await tab.evaluateAsync(() => window.testSaved.text());
    Check(saved === reference.csv, "the CSV saved differs from the desktop's");
    Check(await tab.evaluate(() => window.testSavedAs) === "astrodrift-flight-log.csv", "the CSV is not saved as astrodrift-flight-log.csv");
    await tab.click("#CloseFlightLog");
    Check(await tab.evaluate(() => document.getElementById("FlightLog").hidden), "Close does not close the log");

    // Nothing asked for but the page's own file, nothing logged as a fault.
    const requested = await tab.evaluate(() => performance.getEntriesByType("resource").map((entry) => entry.name));
    const outside = [...requested, ...(tab.seen?.requests ?? [])]
        .filter((url) => url !== address && !url.startsWith("data:") && !url.startsWith("blob:"));
    Check(outside.length === 0, `requests left the page: ${outside.join(", ")}`);
    const faults = [...await tab.evaluate(() => window.testFaults), ...(tab.seen?.faults ?? [])];
    Check(faults.length === 0, faults.join("\n"));
    console.log(`${engine}: race of ${reference.seconds} s with ${reference.moves.length} moves, code ${code}`);
} finally {
    await tab.close();
}
