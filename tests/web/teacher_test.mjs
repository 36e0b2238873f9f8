// The teacher's page grades a class sheet as astrodrift-check --class does: a sheet of codes the
// desktop made (a clean row, a code under a second name, an initial that is not the name's, a
// line that is no name and code), opened as a file, gives the checker's table, and its CSV
// download is the checker's --csv output byte for byte. It also runs offline: no request leaves
// the page and nothing is logged as an error or a warning.
//
//   node teacher_test.mjs TEACHER_PAGE WEB_REFERENCE SCORE_KEY CHECKER
import {execFileSync} from "node:child_process";
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {Check, Launch, OpenGame} from "./browser.mjs";

const [pagePath, referencePath, keyPath, checkerPath] = process.argv.slice(2);
const code = (seed, name) =>
    JSON.parse(execFileSync(referencePath, [String(seed), name, keyPath], {encoding: "utf8"})).code;
const ada = code(5, "Ada");
const bo = code(7, "Bo");
const folder = mkdtempSync(join(tmpdir(), "astrodrift-teacher-"));
const browser = await Launch();
try {
    const sheet = join(folder, "class.csv");
    writeFileSync(sheet, `Name,Code\nAda Lovelace,${ada}\nBo Chan\t${bo}\nCy Ng,${ada}\n"Émile, the second",${bo}\nnot a name and a code\n`);
    let expected = "";
    try {
        expected = execFileSync(checkerPath, ["--key-file", keyPath, "--csv", "--class", sheet], {encoding: "utf8"});
    } catch (failed) {
        expected = failed.stdout; // a sheet with remarks exits with status 1
    }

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

    Check(outside().length === 0, `requests left the page: ${outside().join(", ")}`);
    Check(faults.length === 0, faults.join("\n"));
} finally {
    await browser.close();
    rmSync(folder, {recursive: true, force: true});
}
