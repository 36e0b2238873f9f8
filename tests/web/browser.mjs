// Opens the browser page in Debian's Chromium, headless, through puppeteer-core: no browser is
// downloaded. The Chromium is the one on the PATH unless ASTRODRIFT_CHROMIUM names another.
import {execFileSync} from "node:child_process";
import {mkdtempSync, rmSync} from "node:fs";
import {createRequire} from "node:module";
import {tmpdir} from "node:os";
import {inflateSync} from "node:zlib";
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

// Debian's Firefox ESR, headless, driven by the same puppeteer-core over WebDriver BiDi; the one
// ASTRODRIFT_FIREFOX names, else /usr/bin/firefox-esr.
export async function LaunchFirefox() {
    return puppeteer.launch({browser: "firefox", headless: true,
                             executablePath: process.env.ASTRODRIFT_FIREFOX || "/usr/bin/firefox-esr"});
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
// A phone or tablet is emulated with mobile: its viewport, its touch screen and its browser's
// handling of the page's viewport setting. Dialogs are answered as a person who leaves the page
// would, or, with stay, as one who stays.
export async function OpenGame(browser, pagePath, {query = {}, width = 760, height = 489, ratio = 1, touch = false, mobile = false, offline = false, stay = false} = {}) {
    const tab = await browser.newPage();
    // With the network off, a request that leaves the page fails instead of being answered.
    if (offline)
        await tab.setOfflineMode(true);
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
        if (stay)
            dialog.dismiss();
        else
            dialog.accept();
    });
    await tab.setViewport({width, height, deviceScaleFactor: ratio, hasTouch: touch || mobile, isMobile: mobile});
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

// The pixels of a PNG as Chromium writes them (8 bits a channel, RGB or RGBA, not interlaced),
// as {width, height, rgba}.
export function DecodePng(bytes) {
    const width = bytes.readUInt32BE(16);
    const height = bytes.readUInt32BE(20);
    const [depth, colorType, , , interlace] = bytes.subarray(24, 29);
    if (depth !== 8 || (colorType !== 2 && colorType !== 6) || interlace !== 0)
        throw new Error(`a PNG of depth ${depth}, colour type ${colorType}, interlace ${interlace}`);
    const chunks = [];
    for (let at = 8; at < bytes.length;) {
        const length = bytes.readUInt32BE(at);
        if (bytes.toString("latin1", at + 4, at + 8) === "IDAT")
            chunks.push(bytes.subarray(at + 8, at + 8 + length));
        at += 12 + length;
    }
    const data = inflateSync(Buffer.concat(chunks));
    const channels = colorType === 6 ? 4 : 3;
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= channels ? rows[y * stride + x - channels] : 0;
            const up = y > 0 ? rows[(y - 1) * stride + x] : 0;
            const corner = x >= channels && y > 0 ? rows[(y - 1) * stride + x - channels] : 0;
            let predicted = 0;
            if (filter === 1)
                predicted = left;
            else if (filter === 2)
                predicted = up;
            else if (filter === 3)
                predicted = (left + up) >> 1;
            else if (filter === 4) {
                const p = left + up - corner;
                const [pa, pb, pc] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - corner)];
                predicted = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
            }
            rows[y * stride + x] = (line[x] + predicted) & 0xff;
        }
    }
    const rgba = Buffer.alloc(width * height * 4, 255);
    for (let i = 0; i < width * height; ++i)
        rows.copy(rgba, i * 4, i * channels, i * channels + 3);
    return {width, height, rgba};
}
