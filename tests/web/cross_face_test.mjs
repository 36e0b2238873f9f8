// The key scripts that the window's test plays too (tests/support/key_scripts.json), played in
// the page: after every step the phase, the focus, the time and the heading box are what the
// script says, so the page answers every key as the desktop window does.
//
//   node cross_face_test.mjs PAGE
import {readFileSync} from "node:fs";
import {dirname, join} from "node:path";
import {fileURLToPath} from "node:url";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath] = process.argv.slice(2);
const scriptsPath = join(dirname(fileURLToPath(import.meta.url)), "..", "support", "key_scripts.json");
const {scripts} = JSON.parse(readFileSync(scriptsPath, "utf8"));
const Keys = {Enter: "Enter", Escape: "Escape", Up: "ArrowUp", Down: "ArrowDown", Left: "ArrowLeft",
              Right: "ArrowRight", Tab: "Tab", Space: "Space"};

// The window's control names are the page's element ids without the brackets: ButAcc(1), ButAcc1.
const PageId = (name) => name.replace(/\((\d)\)$/, "$1");
const WindowName = (id) => id.replace(/^(\w+?)(\d)$/, "$1($2)");

async function Do(tab, action) {
    const [verb, what] = action.split(" ");
    if (verb === "click") {
        await tab.click(`#${PageId(what)}`);
    } else if (verb === "click-end") {
        const box = await (await tab.$(`#${PageId(what)}`)).boundingBox();
        await tab.mouse.click(box.x + box.width - 2, box.y + box.height / 2);
    } else if (verb === "type") {
        await tab.keyboard.type(what);
    } else if (what === "Shift+Tab") {
        await tab.keyboard.down("Shift");
        await tab.keyboard.press("Tab");
        await tab.keyboard.up("Shift");
    } else if (verb === "key" && Keys[what]) {
        await tab.keyboard.press(Keys[what]);
    } else {
        throw new Error(`no such step: ${action}`);
    }
}

const browser = await Launch();
try {
    for (const script of scripts) {
        const {tab, faults} = await OpenGame(browser, pagePath, {query: {seed: 5, lang: "en"}});
        for (const step of script.steps) {
            await Do(tab, step.do);
            // After "Start Game" the page gives the thrust button the focus a moment after the
            // start sentence, so that a screen reader says that sentence first (web/voice.js):
            // the focus is compared once that moment has passed.
            await tab.waitForFunction((id) => (document.activeElement === document.body ? "" : document.activeElement.id) === id,
                                      {timeout: 1000}, PageId(step.focus)).catch(() => {});
            const shown = await tab.evaluate(() => ({
                phase: window.astrodrift.page.Phase(),
                focus: document.activeElement === document.body ? "" : document.activeElement.id,
                time: document.getElementById("LabTime").textContent,
                heading: document.getElementById("TextAngle").value,
            }));
            shown.focus = WindowName(shown.focus);
            for (const field of ["phase", "focus", "time", "heading"]) {
                Check(shown[field] === step[field],
                      `${script.name}, after "${step.do}": the ${field} is "${shown[field]}", not "${step[field]}"`);
            }
        }
        Check(faults.length === 0, `${script.name}: ${faults.join("; ")}`);
        await tab.close();
    }
} finally {
    await browser.close();
}
