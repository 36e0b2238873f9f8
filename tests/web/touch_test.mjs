// The page on phones and tablets, emulated with their viewports and touch screens: in every phase
// (intro, flying, race complete, the flight log open, the fast flight) nothing is off the screen,
// the page does not scroll sideways, and on a small screen every control a finger taps is at least
// 44×44 CSS pixels and every read-out at least 12 pixels high. A whole race is flown, its code made
// and the log opened and closed by taps alone (and the name and a heading typed as an on-screen
// keyboard types), ending with the desktop's flight and a code of its initial and time that
// astrodrift-check reads with its seal; turning the phone to landscape and back keeps the flight
// and fits the page anew each time. Screenshots of every phase at every size go to SCREENSHOTS for
// a person to look at.
//
//   node touch_test.mjs PAGE WEB_REFERENCE SCORE_KEY CHECKER SCREENSHOTS
import {execFileSync} from "node:child_process";
import {mkdirSync} from "node:fs";
import {join} from "node:path";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath, referencePath, keyPath, checkerPath, screenshots] = process.argv.slice(2);
mkdirSync(screenshots, {recursive: true});
const Seed = 5;
const Name = "Ada";
const reference = JSON.parse(execFileSync(referencePath, [String(Seed), Name, keyPath], {encoding: "utf8"}));

// width, height, and whether the screen is small: a tablet keeps the window's layout.
const Screens = [[360, 640, true], [390, 844, true], [844, 390, true], [600, 960, true], [744, 1133, false], [768, 1024, false]];
const Target = 44;

// What a person sees of the page: every shown control and text inside the viewport, no sideways
// scrolling, and on a small screen controls big enough for a finger and text big enough to read.
async function CheckScreen(tab, what, small) {
    const found = await tab.evaluate((small, target) => {
        const root = document.documentElement;
        const faults = [];
        if (root.scrollWidth > root.clientWidth + 0.5)
            faults.push(`the page scrolls sideways: ${root.scrollWidth} wide in ${root.clientWidth}`);
        const shown = (element) => {
            const style = getComputedStyle(element);
            if (style.visibility === "hidden" || element.closest("[hidden]"))
                return false;
            const box = element.getBoundingClientRect();
            return box.width > 0 && box.height > 0;
        };
        const controls = "button, input, select, textarea";
        const seen = "button, input, select, textarea, canvas, .readout, h2, #LabOver0, #LabOver2, #KeyHints";
        for (const element of document.querySelectorAll(seen)) {
            if (!shown(element))
                continue;
            const box = element.getBoundingClientRect();
            const name = `#${element.id || element.tagName}`;
            // A box that scrolls inside a panel (the log's table) shows its part in the panel.
            if (box.left < -0.5 || box.top < -0.5 || box.right > root.clientWidth + 0.5 || box.bottom > root.clientHeight + 0.5)
                faults.push(`${name} is off the screen at ${[box.left, box.top, box.right, box.bottom].map((v) => v.toFixed(1))}`);
            // A switch is tapped anywhere on its label, which holds its box.
            const tapped = element.matches("input[type=checkbox]") && element.closest("label") ? element.closest("label").getBoundingClientRect() : box;
            if (small && element.matches(controls) && element.id !== "Help" && (tapped.width < target - 0.5 || tapped.height < target - 0.5))
                faults.push(`${name} is ${tapped.width.toFixed(1)}×${tapped.height.toFixed(1)}, too small to tap`);
            if (small && element.matches(".readout") && parseFloat(getComputedStyle(element).fontSize) < 12)
                faults.push(`${name}'s text is ${getComputedStyle(element).fontSize}`);
        }
        return faults;
    }, small, Target);
    Check(found.length === 0, `${what}: ${found.join("; ")}`);
}

async function Tap(tab, selector) {
    const element = await tab.$(selector);
    const box = element && await element.boundingBox();
    if (!Check(box, `${selector} is not on the page to tap`))
        return;
    await tab.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

const trace = (tab) => tab.evaluate(() => window.astrodrift.page.FlightTrace());
const shown = (tab, id) => tab.$eval(`#${id}`, (element) => !element.hidden);

const browser = await Launch();
try {
    for (const [width, height, small] of Screens) {
        const size = `${width}x${height}`;
        const {tab, faults, outside} = await OpenGame(browser, pagePath, {query: {seed: Seed, lang: "en"}, width, height, ratio: 2, mobile: true});
        const shot = (phase) => tab.screenshot({path: join(screenshots, `touch-${phase}-${size}.png`)});
        Check(await tab.evaluate(() => document.body.classList.contains("touch")) === small,
              `${size}: the page is ${small ? "not " : ""}arranged for touch`);
        await CheckScreen(tab, `${size} intro`, small);
        await shot("intro");
        await Tap(tab, "#ButOk0");
        Check(await trace(tab) === reference.start, `${size}: the start differs from the desktop's`);

        for (const [index, move] of reference.moves.entries()) {
            if (move.token === "T")
                await Tap(tab, "#ButAcc1");
            else if (move.token === "C")
                await Tap(tab, "#ButAcc0");
            else if (move.token === "R")
                await Tap(tab, "#ButRotate0");
            else if (move.token === "L")
                await Tap(tab, "#ButRotate1");
            else {
                // A tap in the heading box, then the heading typed over its text.
                await Tap(tab, "#TextAngle");
                await tab.$eval("#TextAngle", (box) => box.select());
                await tab.keyboard.type(move.token.slice(1));
            }
            if (!Check(await trace(tab) === move.trace, `${size}: after move ${index + 1} (${move.token}) the flight differs from the desktop's`))
                break;
            if (index === 5) {
                await CheckScreen(tab, `${size} flying`, small);
                await shot("flying");
                // The log, opened and closed by taps in the middle of the flight.
                await Tap(tab, "#OpenFlightLog");
                Check(await shown(tab, "FlightLog"), `${size}: a tap does not open the log`);
                await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
                await CheckScreen(tab, `${size} log open`, small);
                await shot("log");
                await Tap(tab, "#CloseFlightLog");
                Check(!(await shown(tab, "FlightLog")), `${size}: a tap on Close does not close the log`);
                await CheckScreen(tab, `${size} log closed`, small);
            }
        }
        Check(await shown(tab, "FrameWin"), `${size}: the race-complete panel is not open`);
        await CheckScreen(tab, `${size} race complete`, small);
        await shot("complete");
        await Tap(tab, "#TextOver");
        await tab.keyboard.type(Name);
        await Tap(tab, "#ButOver");
        // The initial and the time letters are the desktop's; the random letters and their seal
        // are the page's own.
        const code = await tab.$eval("#Code", (element) => element.textContent);
        Check(code.length === reference.code.length && code.slice(4, -4) === reference.code.slice(4, -4),
              `${size}: the code is "${code}", the desktop's "${reference.code}"`);
        const checked = execFileSync(checkerPath, ["--key-file", keyPath, code], {encoding: "utf8"});
        Check(checked.includes(`${reference.seconds}`) && /\bA\b/.test(checked) && checked.includes("seal holds"),
              `${size}: astrodrift-check reads ${code} as: ${checked}`);
        await CheckScreen(tab, `${size} code`, small);
        await shot("code");
        // The log with the whole race in it, and its close control on the screen.
        await Tap(tab, "#OpenFlightLog");
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await CheckScreen(tab, `${size} log after the race`, small);
        await shot("log-end");
        await Tap(tab, "#CloseFlightLog");
        Check(!(await shown(tab, "FlightLog")), `${size}: a tap on Close does not close the log after the race`);
        // The fast flight from this start, its buttons a finger's size on a small screen.
        await Tap(tab, "#OpenDemonstration");
        await tab.waitForFunction(() => window.astrodrift.demo.race, {timeout: 10000});
        await Tap(tab, "#DemoPause");
        for (let i = 0; i < 20; ++i)
            await Tap(tab, "#DemoStep");
        await CheckScreen(tab, `${size} demonstration`, small);
        await shot("demonstration");
        await Tap(tab, "#DemoClose");
        Check(!(await shown(tab, "Demonstration")), `${size}: a tap on Close does not close the demonstration`);
        Check(outside().length === 0, `${size}: requests left the page: ${outside().join(", ")}`);
        Check(faults.length === 0, faults.join("\n"));
        await tab.close();
    }

    // A phone turned to landscape and back in the middle of a flight: the page fits each time
    // (nothing kept zoomed from before) and the flight goes on.
    const {tab, faults} = await OpenGame(browser, pagePath, {query: {seed: Seed, lang: "en"}, width: 390, height: 844, ratio: 3, mobile: true});
    await Tap(tab, "#ButOk0");
    await Tap(tab, "#ButAcc1");
    await Tap(tab, "#ButRotate0");
    const flown = await trace(tab);
    for (const [width, height, way] of [[844, 390, "landscape"], [390, 844, "portrait"], [844, 390, "landscape again"], [390, 844, "portrait again"]]) {
        await tab.setViewport({width, height, deviceScaleFactor: 3, hasTouch: true, isMobile: true});
        await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
        await CheckScreen(tab, `turned to ${way}`, true);
        const course = await tab.$eval("#space", (canvas) => canvas.getBoundingClientRect().toJSON());
        // The course as large as it fits: the whole width upright, the whole height on its side
        // less the controls' room.
        Check(width < height ? course.width > width - 2 : course.height > height * 0.75,
              `turned to ${way}, the course is only ${course.width.toFixed(0)}×${course.height.toFixed(0)}`);
        await tab.screenshot({path: join(screenshots, `touch-turned-${way.replace(" ", "-")}.png`)});
    }
    Check(await trace(tab) === flown, "turning the phone changed the flight");
    await Tap(tab, "#ButAcc1");
    Check(await tab.$eval("#LabTime", (label) => label.textContent) === "Time: 2s", "after turning the phone a tap does not fly");
    Check(faults.length === 0, faults.join("\n"));
    await tab.close();

    // Another language chosen in the middle of a flight asks first; a student who stays keeps
    // the flight, and the menu says the language the page speaks.
    {
        const {tab, dialogs} = await OpenGame(browser, pagePath, {query: {seed: Seed, lang: "en"}, width: 390, height: 844, mobile: true, stay: true});
        await Tap(tab, "#ButOk0");
        await Tap(tab, "#ButAcc1");
        await tab.select("#Language", "de");
        for (let i = 0; i < 50 && !dialogs.includes("beforeunload"); ++i)
            await new Promise((resolve) => setTimeout(resolve, 20));
        Check(dialogs.includes("beforeunload"), "choosing a language in the middle of a flight does not ask first");
        Check(await tab.$eval("#Language", (menu) => menu.value) === "en", "after staying the language menu shows another language than the page's");
        Check(await tab.$eval("#LabTime", (label) => label.textContent) === "Time: 1s", "after staying the flight is gone");
        await tab.close();
    }
} finally {
    await browser.close();
}
