// The teacher's page grades a class sheet as astrodrift-check --class does: a sheet of codes the
// desktop made (a clean row, a code under a second name, an initial that is not the name's, a
// line that is no name and code), opened as a file, gives the checker's table, and its CSV
// download is the checker's --csv output byte for byte. It also runs offline: no request leaves
// the page and nothing is logged as an error or a warning. Then each class sheet the checker's own
// tests grade (written by web_class_sheets with the page's key: semicolons, a form's columns,
// UTF-16, codes typed as students type them, copies under another initial, refused lines, codes made up from another) gives
// a table cell for cell, a CSV byte for byte and an aligned table line for line as the checker's.
//
//   node teacher_test.mjs TEACHER_PAGE WEB_REFERENCE SCORE_KEY CHECKER CLASS_SHEETS
import {execFileSync} from "node:child_process";
import {mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath, referencePath, keyPath, checkerPath, sheetWriterPath] = process.argv.slice(2);
const code = (seed, name) =>
    JSON.parse(execFileSync(referencePath, [String(seed), name, keyPath], {encoding: "utf8"})).code;
const ada = code(5, "Ada");
const bo = code(7, "Bo");
const folder = mkdtempSync(join(tmpdir(), "astrodrift-teacher-"));

// What astrodrift-check prints for a sheet; a sheet with remarks exits with status 1.
function Checker(...args) {
    try {
        return execFileSync(checkerPath, ["--key-file", keyPath, ...args], {encoding: "utf8"});
    } catch (failed) {
        return failed.stdout;
    }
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

// Downloads the page's CSV into an empty folder of its own and reads it.
async function DownloadedCsv(tab, downloads) {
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
const browser = await Launch();
try {
    const sheet = join(folder, "class.csv");
    writeFileSync(sheet, `Name,Code\nAda Lovelace,${ada}\nBo Chan\t${bo}\nCy Ng,${ada}\n"Émile, the second",${bo}\nnot a name and a code\n`);
    const expected = Checker("--csv", "--class", sheet);

    const {tab, faults, outside} = await OpenGame(browser, pagePath, {query: {lang: "en"}, width: 1000, height: 700});
    const graded = tab.evaluate(() => new Promise((resolve) => document.addEventListener("astrodrift-graded", resolve, {once: true})));
    await (await tab.$("#Open")).uploadFile(sheet);
    await graded;
    const cdp = await tab.createCDPSession();
    await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: folder});
    await tab.click("#Download");
    for (let i = 0; i < 100 && !readdirSync(folder).includes("astrodrift-class.csv"); ++i)
        await new Promise((resolve) => setTimeout(resolve, 50));
    const csv = readFileSync(join(folder, "astrodrift-class.csv"), "utf8");
    Check(csv === expected, `the page's CSV differs from the checker's:\n${csv}\n---\n${expected}`);
    const cells = await tab.$$eval("#Table tr", (rows) => rows.length);
    Check(cells === expected.trim().split("\r\n").length, `the page's table has ${cells} rows`);
    Check(/Cy Ng/.test(await tab.$eval("#Aligned", (table) => table.textContent)), "the aligned table is missing");

    // Pasted text is graded too.
    await tab.$eval("#Sheet", (box) => { box.value = ""; });
    await tab.type("#Sheet", `Ada Lovelace,${ada}`);
    await tab.click("#Grade");
    Check((await tab.$$eval("#Table tr", (rows) => rows.length)) === 2, "a pasted sheet of one student is not graded");

    // The checker's own sheets, each opened as a file, as a teacher opens one after another.
    const sheets = join(folder, "sheets");
    mkdirSync(sheets);
    const names = execFileSync(sheetWriterPath, [keyPath, sheets], {encoding: "utf8"}).trim().split("\n");
    Check(names.length >= 10, `web_class_sheets wrote only ${names.join(", ")}`);
    for (const name of names) {
        const path = join(sheets, name);
        const wantCsv = Checker("--csv", "--class", path);
        const wantAligned = Checker("--class", path);
        const done = tab.evaluate(() => new Promise((resolve) => document.addEventListener("astrodrift-graded", resolve, {once: true})));
        await (await tab.$("#Open")).uploadFile(path);
        await done;
        Check(await tab.$eval("#Refusal", (line) => line.textContent) === "", `${name}: the page refuses the sheet`);
        const gotCsv = await DownloadedCsv(tab, join(folder, "downloads"));
        Check(gotCsv === wantCsv, `${name}: the page's CSV differs from the checker's:\n${gotCsv}\n---\n${wantCsv}`);
        // The table shows each of the checker's cells, a spreadsheet's guard apostrophe aside.
        const shown = await tab.$$eval("#Table tr", (rows) => rows.map((row) => [...row.cells].map((cell) => cell.textContent)));
        const want = CsvRows(wantCsv).map((row) => row.map((cell) => (/^'[=+\-@\t\r]/.test(cell) ? cell.slice(1) : cell)));
        Check(JSON.stringify(shown) === JSON.stringify(want),
              `${name}: the page's table differs from the checker's:\n${JSON.stringify(shown)}\n---\n${JSON.stringify(want)}`);
        const aligned = await tab.$eval("#Aligned", (table) => table.textContent);
        Check(aligned === wantAligned, `${name}: the aligned table differs from the checker's:\n${aligned}\n---\n${wantAligned}`);
    }

    Check(outside().length === 0, `requests left the page: ${outside().join(", ")}`);
    Check(faults.length === 0, faults.join("\n"));
} finally {
    await browser.close();
    rmSync(folder, {recursive: true, force: true});
}
