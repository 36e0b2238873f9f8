// 10,000 random keys and clicks, as a restless student might give them: the page logs no
// console error or warning, throws nothing, sends no request, and still answers at the end.
//
//   node monkey_test.mjs PAGE
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath] = process.argv.slice(2);
const Actions = 10000;

// A small fixed generator, so a failure can be played again.
let state = 20261225;
function Next(n) {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state % n;
}

const keys = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "w", "a", "s", "d", "W", "Enter", "Tab",
              "Escape", " ", "Backspace", "0", "1", "3", "5", "9", "x", "Q", "-", ".", "é", "Home", "End"];
const buttons = ["ButAcc0", "ButAcc1", "ButRotate0", "ButRotate1", "ButRestart", "ButOk0", "ButOk1", "ButOk2",
                 "ButOver", "TextAngle", "TextOver", "Help", "space", "OpenFlightLog", "OpenDemonstration", "CopyCode"];

const browser = await Launch();
try {
    const {tab, faults, outside} = await OpenGame(browser, pagePath, {query: {seed: 3}, width: 800});
    for (let i = 0; i < Actions; ++i) {
        const roll = Next(100);
        if (roll < 70) {
            await tab.keyboard.press(keys[Next(keys.length)]);
        } else if (roll < 72) {
            await tab.keyboard.down("Alt");
            await tab.keyboard.press("r");
            await tab.keyboard.up("Alt");
        } else {
            const id = buttons[Next(buttons.length)];
            const box = await tab.evaluate((id) => {
                const element = document.getElementById(id);
                if (!element || element.offsetParent === null)
                    return null;
                const rect = element.getBoundingClientRect();
                return rect.width > 0 ? {x: rect.x + rect.width / 2, y: rect.y + rect.height / 2} : null;
            }, id);
            if (box)
                await tab.mouse.click(box.x, box.y);
        }
        if (faults.length > 0)
            break;
    }
    const answering = await tab.evaluate(() => {
        document.getElementById("ButRestart").click();
        document.getElementById("ButOk0").click();
        document.getElementById("ButAcc1").click();
        return document.getElementById("LabTime").textContent;
    });
    Check(/1/.test(answering), `after the random actions a new game's first move reads "${answering}"`);
    Check(outside().length === 0, `requests left the page: ${outside().join(", ")}`);
    Check(faults.length === 0, faults.join("\n"));
} finally {
    await browser.close();
}
