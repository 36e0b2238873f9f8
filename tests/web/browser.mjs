// Opens the browser page in Debian's Chromium, headless, through puppeteer-core: no browser is
// downloaded. The Chromium is the one on the PATH unless ASTRODRIFT_CHROMIUM names another.
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {dirname, join} from "node:path";
import {fileURLToPath, pathToFileURL} from "node:url";

// puppeteer-core is installed in web/ from its lock file (web/package-lock.json).
const webFolder = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "web");
const require = createRequire(join(webFolder, "package.json"));
const puppeteer = (await import(pathToFileURL(require.resolve("puppeteer-core")).href)).default;

export function ChromiumPath() {
    if (process.env.ASTRODRIFT_CHROMIUM)
        return process.env.ASTRODRIFT_CHROMIUM;
    for (const name of ["chromium", "chromium-browser"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], {encoding: "utf8"}).trim();
        } catch {
            // not this one
        }
    }
    throw new Error("no chromium on the PATH; install Debian's chromium or set ASTRODRIFT_CHROMIUM");
}

// A fresh browser with a profile of its own, removed on close.
export async function Launch() {
    const profile = mkdtempSync(join(tmpdir(), "astrodrift-chromium-"));
    const args = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`,
                  "--font-render-hinting=none"];
    // Chromium's sandbox refuses to run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0)
        args.push("--no-sandbox");
    const browser = await puppeteer.launch({executablePath: ChromiumPath(), headless: true, args,
                                            ignoreDefaultArgs: ["--enable-automation"]});
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

export function PageAddress(page, query = {}) {
    const address = pathToFileURL(page);
    for (const [key, value] of Object.entries(query))
        address.searchParams.set(key, String(value));
    return address.href;
}

// Opens a page and waits until it is ready (the game has shown its first frame). Collects what a test must
// see as a fault: console errors and warnings, uncaught errors and every request that leaves
// the page's own file (data: and blob: addresses are the page's own memory).
export async function OpenGame(browser, pagePath, {query = {}, width = 760, height = 489, ratio = 1, touch = false} = {}) {
    const tab = await browser.newPage();
    const faults = [];
    const requests = [];
    const dialogs = [];
    tab.on("console", (message) => {
        if (message.type() === "error" || message.type() === "warn" || message.type() === "warning")
            faults.push(`console ${message.type()}: ${message.text()}`);
    });
    tab.on("pageerror", (error) => faults.push(`page error: ${error.message}`));
    tab.on("request", (request) => requests.push(request.url()));
    tab.on("dialog", (dialog) => {
        dialogs.push(dialog.type());
        dialog.accept();
    });
    await tab.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch, isMobile: false});
    const address = PageAddress(pagePath, query);
    await tab.goto(address, {waitUntil: "load"});
    await tab.waitForFunction(() => document.documentElement.dataset.ready === "true", {timeout: 20000});
    const outside = () => requests.filter((url) => url !== address && !url.startsWith("data:") && !url.startsWith("blob:"));
    return {tab, faults, requests, outside, dialogs};
}

export function Fail(message) {
    console.error(`FAIL: ${message}`);
    process.exitCode = 1;
}

export function Check(condition, message) {
    if (!condition)
        Fail(message);
    return condition;
}
