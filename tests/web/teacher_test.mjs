// The teacher's page grades a class sheet as astrodrift-check --class does: a sheet of codes the
// desktop made (a clean row, a code under a second name, an initial that is not the name's, a
// line that is no name and code, a name that a spreadsheet would run and one that begins with
// a real apostrophe), opened as a file, gives the checker's table, and its CSV download is the
// checker's --csv output byte for byte. It also runs offline: no request leaves the page and
// nothing is logged as an error or a warning. Then each class sheet the checker's own tests
// grade (written by web_class_sheets with the page's key: semicolons, a form's columns, UTF-16,
// codes typed as students type them, copies under another initial, refused lines) gives a
// table cell for cell, a CSV byte for byte and an aligned table line for line as the checker's,
// and the box shows the sheet's text as the checker decodes it, so that the sheet edited there
// grades the same. Then what the checker answers at once and the page must too: a name of
// 125,000 characters, a file of 1 GB, an empty sheet, a sheet of 50,000 lines (shown a window of
// rows at a time); the table copied guarded; the page in German.
//
//   node teacher_test.mjs TEACHER_PAGE WEB_REFERENCE SCORE_KEY CHECKER CLASS_SHEETS
import {execFileSync, spawnSync} from "node:child_process";
import {closeSync, mkdirSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath, referencePath, keyPath, checkerPath, sheetWriterPath] = process.argv.slice(2);
const code = (seed, name) =>
    JSON.parse(execFileSync(referencePath, [String(seed), name, keyPath], {encoding: "utf8"})).code;
const ada = code(5, "Ada");
const bo = code(7, "Bo");
const folder = mkdtempSync(join(tmpdir(), "astrodrift-teacher-"));

// What astrodrift-check prints for a sheet (a sheet with remarks exits with status 1), and the
// sentence it says of a sheet it refuses or finds empty, after its name.
function Checker(...args) {
    const run = spawnSync(checkerPath, ["--key-file", keyPath, ...args], {encoding: "utf8", maxBuffer: 1 << 28});
    return run.stdout;
}
function CheckerSentence(path, ...args) {
    const said = spawnSync(checkerPath, ["--key-file", keyPath, ...args, "--class", path], {encoding: "utf8"}).stderr;
    return said.trim().replace(`astrodrift-check: ${path}: `, "").replace(`astrodrift-check: ${path}`, path);
}

// The rows of the checker's CSV: comma-separated cells, quoted with doubled quotes, CRLF lines.
function CsvRows(text) {
    const rows = [];
    let row = [];
    let cell = "";
    let quoted = false;
    for (let i = 0; i < text.length; ++i) {
        const c = text[i];
        if (quoted) {
            if (c === '"' && text[i + 1] === '"') {
                cell += '"';
                ++i;
            } else if (c === '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c === '"') {
            quoted = true;
        } else if (c === ",") {
            row.push(cell);
            cell = "";
        } else if (c === "\r" && text[i + 1] === "\n") {
            row.push(cell);
            rows.push(row);
            row = [];
            cell = "";
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}
// The checker's CSV cells as the page shows them: without the apostrophe the CSV puts before a
// cell a spreadsheet would run. (None of the sheets graded so has a name that begins with an
// apostrophe before such a character; the first sheet's own check covers that.)
const Unguarded = (rows) => rows.map((row) => row.map((cell) => (/^'[=+\-@\t\r]/.test(cell) ? cell.slice(1) : cell)));

// Downloads the page's CSV into an empty folder of its own and reads it.
async function DownloadedCsv(tab) {
    const downloads = join(folder, "downloads");
    rmSync(downloads, {recursive: true, force: true});
    mkdirSync(downloads);
    const cdp = await tab.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads});
    await tab.click("#Download");
    for (let i = 0; i < 100 && !readdirSync(downloads).includes("astrodrift-class.csv"); ++i)
        await new Promise((resolve) => setTimeout(resolve, 50));
    await cdp.detach();
    return readFileSync(join(downloads, "astrodrift-class.csv"), "utf8");
}

// Grading ends with the table shown (or the sentence why not) and this event.
const Graded = (tab) => tab.evaluate(() => new Promise((resolve) => document.addEventListener("astrodrift-graded", resolve, {once: true})));
async function Open(tab, path) {
    const done = Graded(tab);
    await (await tab.$("#Open")).uploadFile(path);
    await done;
}
async function Paste(tab, text) {
    const done = Graded(tab);
    await tab.$eval("#Sheet", (box, text) => {
        box.value = text;
        box.dispatchEvent(new Event("input"));
    }, text);
    await tab.click("#Grade");
    await done;
}
const Said = (tab) => tab.$eval("#Refusal", (line) => line.textContent);

// The whole table as the page shows it, scrolled through a view at a time: the headings, then
// each row by its aria-rowindex.
async function ShownTable(tab) {
    return tab.evaluate(async () => {
        const view = document.getElementById("Result");
        const rows = [[...document.querySelectorAll("#Headings th")].map((cell) => cell.textContent)];
        const frame = () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
        view.scrollTop = 0;
        for (;;) {
            await frame();
            for (const row of document.querySelectorAll("#Rows tr[aria-rowindex]"))
                rows[Number(row.getAttribute("aria-rowindex")) - 1] = [...row.cells].map((cell) => cell.textContent);
            if (view.scrollTop + view.clientHeight >= view.scrollHeight - 1)
                return rows;
            view.scrollTop += view.clientHeight;
        }
    });
}

const browser = await Launch();
try {
    const sheet = join(folder, "class.csv");
    const formula = '=HYPERLINK("http://example.invalid";"x")';
    writeFileSync(sheet, `Name,Code\nAda Lovelace,${ada}\nBo Chan\t${bo}\nCy Ng,${ada}\n"Émile, the second",${bo}\nnot a name and a code\n"${formula.replaceAll('"', '""')}",${ada}\n'=Bo,${bo}\n`);
    const expected = Checker("--csv", "--class", sheet);

    const {tab, faults, outside} = await OpenGame(browser, pagePath, {query: {lang: "en"}, width: 1000, height: 700});
    await Open(tab, sheet);
    // The aligned table is made when it is opened, and then with each grading.
    Check(await tab.$eval("#Aligned", (table) => table.textContent) === "", "the aligned table was made before it was opened");
    await tab.click("#AlignedLabel");
    await tab.waitForFunction(() => document.getElementById("Aligned").textContent !== "");
    const csv = await DownloadedCsv(tab);
    Check(csv === expected, `the page's CSV differs from the checker's:\n${csv}\n---\n${expected}`);
    const shown = await ShownTable(tab);
    const want = CsvRows(expected).map((row) => row.map((cell) => (cell === `'${formula}` ? formula : cell)));
    Check(JSON.stringify(shown) === JSON.stringify(want), `the page's table differs from the checker's:\n${JSON.stringify(shown)}\n---\n${JSON.stringify(want)}`);
    Check(shown.some((row) => row[0] === "'=Bo"), "a name that begins with an apostrophe lost it in the table");
    Check(/Cy Ng/.test(await tab.$eval("#Aligned", (table) => table.textContent)), "the aligned table is missing");
    Check(await tab.$eval("#Summary", (line) => line.textContent) === "7 rows, 11 remarks",
          `the summary says "${await tab.$eval("#Summary", (line) => line.textContent)}"`);
    Check(await tab.$eval("#Summary", (line) => line.getAttribute("role")) === "status" && !(await tab.$("[aria-live=assertive], #Result[aria-live]")),
          "the summary is not a polite status, or the table is a live region");

    // Copied, by the button and from a selection, every cell a spreadsheet would run comes after
    // an apostrophe; the name with its own apostrophe is copied as it is.
    const copied = await tab.evaluate(async () => {
        let written = null;
        navigator.clipboard.writeText = async (text) => { written = text; };
        document.getElementById("CopyTable").click();
        while (written === null)
            await new Promise((resolve) => setTimeout(resolve, 10));
        const selection = document.getSelection();
        selection.selectAllChildren(document.getElementById("Rows"));
        const event = new ClipboardEvent("copy", {clipboardData: new DataTransfer(), bubbles: true, cancelable: true});
        document.dispatchEvent(event);
        return {written, text: event.clipboardData.getData("text/plain"), html: event.clipboardData.getData("text/html")};
    });
    const tabRows = copied.written?.split("\n").slice(0, -1).map((line) => line.split("\t"));
    Check(JSON.stringify(tabRows) === JSON.stringify(CsvRows(expected)),
          `Copy table wrote other cells than the checker's CSV:\n${copied.written}`);
    Check(copied.text.includes(`'${formula}\t`) && copied.text.includes("'=Bo\t") && !/(^|\t|\n)=/.test(copied.text),
          `the selection was copied as text unguarded:\n${copied.text}`);
    Check(copied.html.includes(`>'${formula.replaceAll("&", "&amp;")}<`) && !copied.html.includes(`>${formula}<`) && copied.html.includes(">'=Bo<"),
          `the selection was copied as HTML unguarded:\n${copied.html}`);

    // The checker's own sheets, each opened as a file, as a teacher opens one after another.
    const sheets = join(folder, "sheets");
    mkdirSync(sheets);
    const names = execFileSync(sheetWriterPath, [keyPath, sheets], {encoding: "utf8"}).trim().split("\n");
    Check(names.length >= 10, `web_class_sheets wrote only ${names.join(", ")}`);
    for (const name of names) {
        const path = join(sheets, name);
        const wantCsv = Checker("--csv", "--class", path);
        const wantAligned = Checker("--class", path);
        const wantTable = JSON.stringify(Unguarded(CsvRows(wantCsv)));
        await Open(tab, path);
        Check(await Said(tab) === "", `${name}: the page refuses the sheet`);
        const gotCsv = await DownloadedCsv(tab);
        Check(gotCsv === wantCsv, `${name}: the page's CSV differs from the checker's:\n${gotCsv}\n---\n${wantCsv}`);
        const table = JSON.stringify(await ShownTable(tab));
        Check(table === wantTable, `${name}: the page's table differs from the checker's:\n${table}\n---\n${wantTable}`);
        const aligned = await tab.$eval("#Aligned", (table) => table.textContent);
        Check(aligned === wantAligned, `${name}: the aligned table differs from the checker's:\n${aligned}\n---\n${wantAligned}`);
        // The box holds the text as the checker decodes it: a UTF-16 sheet's letters, not its
        // bytes read as UTF-8 (a text box keeps its lines' ends as LF); the text edited there and
        // graded again gives the same table.
        const bytes = readFileSync(path);
        const utf16 = bytes[0] === 0xFF && bytes[1] === 0xFE ? "utf-16le" : bytes[0] === 0xFE && bytes[1] === 0xFF ? "utf-16be" : null;
        if (utf16) {
            const box = await tab.$eval("#Sheet", (box) => box.value);
            Check(box === new TextDecoder(utf16).decode(bytes).replaceAll("\r\n", "\n"), `${name}: the box shows ${JSON.stringify(box)}`);
            if (!name.includes("half")) {
                await Paste(tab, box);
                Check(JSON.stringify(await ShownTable(tab)) === wantTable, `${name}: edited in the box, the sheet grades otherwise`);
            }
        }
    }

    // What the checker answers in a moment, the page answers too, with the checker's sentence.
    const huge = join(folder, "huge.csv");
    closeSync(openSync(huge, "w"));
    execFileSync("truncate", ["-s", "1G", huge]); // sparse: no gigabyte is written
    const empty = join(folder, "empty.csv");
    writeFileSync(empty, "\n \n");
    const long = join(folder, "long.csv");
    writeFileSync(long, `${"Ä".repeat(125000)},${ada}\n`);
    for (const [path, sentence, rows] of [
        [huge, CheckerSentence(huge), 0],
        [empty, CheckerSentence(empty).replace(empty, "empty.csv"), 0],
        [long, "", 1],
    ]) {
        await Open(tab, path);
        Check(await Said(tab) === sentence, `${path}: the page says "${await Said(tab)}", the checker "${sentence}"`);
        Check(await tab.$$eval("#Rows tr[aria-rowindex]", (shown) => shown.length) === rows, `${path}: the page shows rows it should not, or none`);
        if (rows)
            Check(await DownloadedCsv(tab) === Checker("--csv", "--class", path), `${path}: the page's CSV differs from the checker's`);
        else
            Check(await tab.$eval("#Sheet", (box) => box.value.length) < 10, `${path}: the box holds the file`);
    }
    await Paste(tab, "  \n");
    Check(await Said(tab) === "The pasted sheet holds no names and codes", `a blank box: "${await Said(tab)}"`);

    // 50,000 lines, the most a sheet may hold: the table is a window of rows, which shows the
    // checker's rows wherever it is scrolled to, and tells a screen reader where it stands.
    const big = join(folder, "big.csv");
    writeFileSync(big, "Name,Code\n" + Array.from({length: 49999}, (_, i) => `Student ${i + 1},${i % 2 ? ada : bo}`).join("\n") + "\n");
    const bigRows = CsvRows(Checker("--csv", "--class", big));
    await Open(tab, big);
    for (const at of [0, 0.4, 1]) {
        const window = await tab.evaluate(async (at) => {
            const view = document.getElementById("Result");
            view.scrollTop = at * (view.scrollHeight - view.clientHeight);
            await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
            const box = view.getBoundingClientRect();
            const inView = [...document.querySelectorAll("#Rows tr[aria-rowindex]")].filter((row) => {
                const place = row.getBoundingClientRect();
                return place.bottom > box.top + 30 && place.top < box.bottom;
            });
            return {rowsInDom: document.querySelectorAll("tr").length, count: document.getElementById("Table").getAttribute("aria-rowcount"),
                    rows: inView.map((row) => [Number(row.getAttribute("aria-rowindex")), [...row.cells].map((cell) => cell.textContent)])};
        }, at);
        Check(window.rowsInDom < 100 && window.count === "50000", `scrolled to ${at}: ${window.rowsInDom} rows in the page, aria-rowcount ${window.count}`);
        Check(window.rows.length > 5 && window.rows.every(([index, cells]) => JSON.stringify(cells) === JSON.stringify(bigRows[index - 1])),
              `scrolled to ${at}, the rows in view are not the checker's: ${JSON.stringify(window.rows.slice(0, 3))}`);
        Check(at !== 1 || window.rows.at(-1)[0] === 50000, `scrolled to the end, the last row in view is ${window.rows.at(-1)?.[0]}`);
    }

    // One line past the most: refused with the checker's sentence and its way of writing 50,000,
    // here in German, where the table is German too; the CSV stays the checker's.
    const tooLong = join(folder, "too-long.csv");
    writeFileSync(tooLong, "\n".repeat(50001));
    const german = await OpenGame(browser, pagePath, {query: {lang: "de"}, width: 1000, height: 700});
    await Open(german.tab, tooLong);
    const sentence = CheckerSentence(tooLong, "--lang", "de");
    Check(sentence.includes("50.000") && await Said(german.tab) === sentence, `in German the page says "${await Said(german.tab)}", the checker "${sentence}"`);
    await Open(german.tab, sheet);
    const inGerman = await ShownTable(german.tab);
    Check(JSON.stringify(inGerman[0]) === JSON.stringify(["Name", "Code", "Getippt als", "Initiale", "Zeit (s)", "Bewertung", "Bemerkung"]),
          `the German headings are ${inGerman[0]}`);
    Check(inGerman.some((row) => row[5].startsWith("Wahnsinn!!")) && inGerman.some((row) => row[6] === "Zeile 6: kein Name und Code, getrennt durch ein Komma")
          && inGerman.some((row) => row[6].includes("derselbe Code wie Ada Lovelace, Zeile 2, und 1 weitere")),
          `the German ratings or remarks: ${JSON.stringify(inGerman.slice(1, 4))}`);
    Check(await german.tab.$eval("#Summary", (line) => line.textContent) === "7 Zeilen, 11 Bemerkungen", "the German summary");
    Check(await DownloadedCsv(german.tab) === expected, "in German the CSV differs from the checker's");

    Check(outside().length === 0 && german.outside().length === 0, `requests left the page: ${outside().join(", ")}`);
    Check(faults.length === 0 && german.faults.length === 0, [...faults, ...german.faults].join("\n"));
} finally {
    await browser.close();
    rmSync(folder, {recursive: true, force: true});
}
