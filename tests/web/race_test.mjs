// A whole race played by keys in the page, from the start ?seed= fixes, along the route the
// planner finds for it: after every key the page's flight equals the desktop's bit for bit
// and the live region holds the narrator's sentence; the race ends with the desktop's time,
// message, rating and the code's initial and time, and astrodrift-check reads the code back
// with its seal. The seed fixes the start only: the code's random letters are the page's own. The page opens from its
// file:// address with the browser's network switched off; it asks for nothing but its own file
// and nothing is logged as an error or a warning.
//
//   node race_test.mjs PAGE WEB_REFERENCE SCORE_KEY CHECKER
import {execFileSync} from "node:child_process";
import {mkdtempSync, readdirSync, readFileSync, rmSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath, referencePath, keyPath, checkerPath] = process.argv.slice(2);
const Seed = 5;
const Name = "Ada";
const reference = JSON.parse(execFileSync(referencePath, [String(Seed), Name, keyPath], {encoding: "utf8"}));

const browser = await Launch();
try {
    const {tab, faults, outside, requests} = await OpenGame(browser, pagePath, {query: {seed: Seed, lang: "en"}, offline: true});
    // The page opens from its file, with the network switched off.
    Check(tab.url().startsWith("file:///"), `the page opened from ${tab.url()}`);
    // A repeated answer may carry a zero-width space, which is not heard (web/voice.js).
    const spoken = () => tab.$eval("#narrator", (region) => region.textContent.replace(/\u200b/g, ""));
    const trace = () => tab.evaluate(() => window.astrodrift.page.FlightTrace());
    const text = (id) => tab.$eval(`#${id}`, (element) => element.textContent);

    Check(await spoken() === reference.newGame, `the new game says "${await spoken()}"`);
    await tab.keyboard.press("Enter");
    Check(await spoken() === reference.startGame, `Start Game says "${await spoken()}"`);
    Check(await trace() === reference.start, "the start differs from the desktop's");
    // The flight log stays open and follows the whole race; a click on the course hands the
    // keys back to the game.
    await tab.click("#OpenFlightLog");
    Check(await tab.$eval("#FlightLog", (panel) => !panel.hidden), "the flight log does not open");
    await tab.mouse.click(300, 150);

    let thrusts = 0;
    for (const [index, move] of reference.moves.entries()) {
        if (move.token === "T") {
            // The arrows and W/A/S/D both fly.
            await tab.keyboard.press(thrusts++ % 2 ? "w" : "ArrowUp");
        } else if (move.token === "C") {
            await tab.keyboard.press("ArrowDown");
        } else if (move.token === "R") {
            await tab.keyboard.press(index % 2 ? "d" : "ArrowRight");
        } else if (move.token === "L") {
            await tab.keyboard.press(index % 2 ? "a" : "ArrowLeft");
        } else {
            // Tab to the heading box, type the heading over its text and hand the keys back.
            for (let i = 0; i < 20 && await tab.evaluate(() => document.activeElement.id) !== "TextAngle"; ++i)
                await tab.keyboard.press("Tab");
            await tab.keyboard.down("Control");
            await tab.keyboard.press("a");
            await tab.keyboard.up("Control");
            await tab.keyboard.type(move.token.slice(1));
            await tab.keyboard.press("Enter");
            Check(await tab.evaluate(() => document.activeElement.id) === "ButAcc1",
                  `Enter in the heading box leaves the focus on ${await tab.evaluate(() => document.activeElement.id)}`);
        }
        if (!Check(await trace() === move.trace, `after move ${index + 1} (${move.token}) the flight differs from the desktop's:\n${await trace()}\n${move.trace}`))
            break;
        Check(await spoken() === move.sentence, `after move ${index + 1} (${move.token}) the page says "${await spoken()}", the desktop "${move.sentence}"`);
    }

    Check(await text("LabTime") === reference.time, `the time reads "${await text("LabTime")}"`);
    // The whole state again, by the desktop's key and by the one every browser leaves to pages.
    for (const modifier of ["Control", "Alt"]) {
        await tab.evaluate(() => { document.getElementById("narrator").textContent = ""; });
        await tab.keyboard.down(modifier);
        await tab.keyboard.press("r");
        await tab.keyboard.up(modifier);
        Check(await spoken() === reference.state, `${modifier}+R says "${await spoken()}"`);
    }
    // Asked again, the same answer is sent as a change that a screen reader speaks again.
    const sent = () => tab.$eval("#narrator", (region) => region.textContent);
    const before = await sent();
    await tab.keyboard.down("Alt");
    await tab.keyboard.press("r");
    await tab.keyboard.up("Alt");
    Check(await sent() !== before && await spoken() === reference.state, `Alt+R again sends "${await sent()}"`);
    Check(await tab.$eval("#FrameWin", (panel) => !panel.hidden), "the race-complete panel is not open");
    Check(await text("LabOver0") === reference.message, `the message is "${await text("LabOver0")}"`);
    Check(reference.message.includes(reference.rating), "the message holds the rating");
    Check(await tab.evaluate(() => document.activeElement.id) === "TextOver", "the name box has not the focus");
    // Typed with the race-complete panel open, letters go into the name box.
    await tab.keyboard.type(Name);
    await tab.keyboard.press("Enter");
    const code = await text("Code");
    const label = await text("LabOver2");
    Check(label.endsWith(code) && label.slice(0, -code.length) === reference.codeLabel.slice(0, -reference.code.length),
          `the code label is "${label}"`);
    // The initial and the time letters are the desktop's; the random letters and the seal they
    // give are not those the seed would draw.
    Check(code.length === reference.code.length && code.slice(4, -4) === reference.code.slice(4, -4),
          `the code is "${code}", the desktop's "${reference.code}"`);
    Check(code.slice(0, 4) !== reference.code.slice(0, 4), `?seed= fixed the code's random letters: ${code}`);
    const spell = (shown) => `Your code is ${[...shown].map((ch) => (ch === "-" ? "dash" : ch)).join(" ")}.`;
    Check(reference.codeSentence === spell(reference.code), `the desktop spells its code "${reference.codeSentence}"`);
    Check(await spoken() === spell(code), `the code is spoken as "${await spoken()}"`);
    // The code alone is what a student selects and copies.
    const selected = await tab.evaluate(() => {
        const range = document.createRange();
        range.selectNodeContents(document.getElementById("Code"));
        getSelection().removeAllRanges();
        getSelection().addRange(range);
        return getSelection().toString();
    });
    Check(selected === code, `selecting the code gives "${selected}"`);
    // The page shows the one answer the session gives after a command, and nothing else.
    const differences = await tab.evaluate(() => {
        const {page} = window.astrodrift;
        const answer = page.Answer();
        const $ = (id) => document.getElementById(id);
        const found = [];
        const same = (what, one, other) => {
            if (JSON.stringify(one) !== JSON.stringify(other))
                found.push(`${what}: the answer ${JSON.stringify(one)}, the page ${JSON.stringify(other)}`);
        };
        same("phase", answer.phase, page.Phase());
        same("controls", Object.keys(answer.controls).length, 13);
        for (const [id, name] of [["ButAcc0", "Coast"], ["ButAcc1", "Thrust"], ["ButRestart", "Restart"],
            ["ButExit", "Exit"], ["ButOver", "Ok"], ["LabOver1", "NameLabel"]])
            same(`${name}'s caption`, answer.controls[name].caption, $(id).textContent);
        for (const [id, name] of [["ButAcc0", "Coast"], ["ButAcc1", "Thrust"], ["ButRotate0", "TurnClockwise"], ["ButOver", "Ok"]])
            same(`${name} on`, answer.controls[name].enabled, !$(id).disabled);
        for (const [field, id] of [["velocity", "LabVelocity"], ["time", "LabTime"], ["fuel", "LabFuel"], ["raceMessage", "LabOver0"]])
            same(field, answer[field], $(id).textContent);
        same("heading", answer.heading, $("TextAngle").value);
        same("panels", [answer.introPanelOpen, answer.raceCompletePanelOpen], [!$("FrameHelp").hidden, !$("FrameWin").hidden]);
        same("code", [answer.code, answer.codeLabel], [$("Code").textContent, $("CodeCaption").textContent + $("Code").textContent]);
        same("flight ended", answer.flightHasEnded, !$("OpenDemonstration").hidden);
        same("explosion", answer.explosion !== null, !$("ImgExplode").hidden);
        same("news", [answer.news.codeMade, answer.focus], [true, "NameBox"]);
        return found;
    });
    Check(differences.length === 0, `the page differs from the answer: ${differences.join("; ")}`);
    Check(await tab.$eval("#CopyCode", (button) => !button.hidden), "no Copy button beside the code");

    // The log holds every second, and its CSV is the desktop's, byte for byte. It follows
    // once a frame.
    await tab.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
    // The table holds a row for every second; the rows in view are the newest, in order.
    const table = await tab.evaluate(() => ({
        count: Number(document.getElementById("LogTable").getAttribute("aria-rowcount")),
        rows: [...document.querySelectorAll("#LogBody [role=row]")].map((row) => [Number(row.getAttribute("aria-rowindex")), row.firstElementChild.textContent]),
    }));
    Check(table.count === reference.seconds + 2, `the flight log's table has ${table.count} rows for ${reference.seconds} s`);
    Check(table.rows.length > 0 && table.rows.every(([index, time], i) => index === table.rows[0][0] + i && time === String(index - 2)) &&
          table.rows.at(-1)[0] === reference.seconds + 2,
          `the flight log's rows in view are ${JSON.stringify(table.rows)}`);
    const downloads = mkdtempSync(join(tmpdir(), "astrodrift-downloads-"));
    try {
        const cdp = await tab.createCDPSession();
        await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
        await tab.click("#ButSaveCsv");
        for (let i = 0; i < 100 && !readdirSync(downloads).includes("astrodrift-flight-log.csv"); ++i)
            await new Promise((resolve) => setTimeout(resolve, 50));
        const csv = readFileSync(join(downloads, "astrodrift-flight-log.csv"), "utf8");
        Check(csv === reference.csv, "the downloaded CSV differs from the desktop's");
    } finally {
        rmSync(downloads, {recursive: true, force: true});
    }

    // After the race a fast flight from this start is offered; the planner in its worker
    // finds the desktop's route, and the demonstration flies it to the desktop's end.
    Check(await tab.$eval("#OpenDemonstration", (button) => !button.hidden), "no demonstration is offered after the race");
    await tab.click("#OpenDemonstration");
    await tab.waitForFunction(() => window.astrodrift.demo.race, {timeout: 10000});
    const tokens = await tab.evaluate(() => window.astrodrift.demo.race.moves);
    Check(tokens === reference.moves.map((move) => move.token).join(" "), `the demonstration's route differs from the planner's: ${tokens}`);
    await tab.keyboard.press("Space");
    for (let i = 0; i < reference.moves.length; ++i)
        await tab.keyboard.press("ArrowRight");
    const demoTrace = await tab.evaluate(() => window.astrodrift.demo.player.FlightTrace());
    Check(demoTrace === reference.moves.at(-1).trace, "the demonstration's flight differs from the desktop's");
    Check(await tab.$eval("#DemoStep", (button) => button.disabled), "the demonstration does not end");
    await tab.keyboard.press("Escape");
    Check(await tab.$eval("#Demonstration", (panel) => panel.hidden), "Esc does not close the demonstration");
    Check(await text("Code") === code, "the demonstration changed the student's code");

    const checked = execFileSync(checkerPath, ["--key-file", keyPath, code], {encoding: "utf8"});
    Check(checked.includes(`${reference.seconds}`) && /\bA\b/.test(checked) && checked.includes("seal holds"),
          `astrodrift-check reads ${code} as: ${checked}`);

    // A second page on the same link flies the same race to the same time, and its code has
    // random letters of its own. Its name begins with a lone surrogate, as a browser's string
    // may hold one: that is one U+FFFD, the initial, and the letter after it stays in the name,
    // so the name has the two characters a code needs.
    const second = await OpenGame(browser, pagePath, {query: {seed: Seed, lang: "en"}, offline: true});
    const again = await second.tab.evaluate((tokens) => {
        const page = window.astrodrift.page;
        page.PressEnter();
        for (const token of tokens) {
            if (token === "T" || token === "C")
                page.Fly(token === "T");
            else if (token === "R" || token === "L")
                page.Turn(token === "R");
            else
                page.TypeHeading(token.slice(1));
        }
        page.TypeName("\uD800d");
        page.PressOk();
        return page.Answer().code;
    }, reference.moves.map((move) => move.token));
    Check(again.slice(4, 6) === "-\uFFFD" && again.slice(6, -4) === code.slice(6, -4),
          `the second page's code for a lone surrogate is "${again}", the first's "${code}"`);
    Check(again.slice(0, 4) !== code.slice(0, 4), `two pages on one link drew the same letters: ${again}`);
    const checkedAgain = execFileSync(checkerPath, ["--key-file", keyPath, again], {encoding: "utf8"});
    Check(checkedAgain.includes("(U+FFFD)") && checkedAgain.includes("seal holds"),
          `astrodrift-check reads ${again} as: ${checkedAgain}`);

    Check(outside().length === 0, `requests left the page: ${outside().join(", ")}`);
    Check(requests.filter((url) => !url.startsWith("data:") && !url.startsWith("blob:")).length === 1,
          `the page asked for more than its own file: ${requests.join(", ")}`);
    Check(faults.length === 0, faults.join("\n"));
    console.log(`race of ${reference.seconds} s with ${reference.moves.length} moves, code ${code}`);
} finally {
    await browser.close();
}
