// A small client of the WebDriver protocol for WebKitGTK (Debian's webkit2gtk-driver), with
// just what the browser tests ask of a browser: open the page, run a script in it, press keys,
// click an element and take a screenshot. The driver's browser runs on an X display: the one
// ASTRODRIFT_TEST_DISPLAY names (such as :19), else a virtual one that Xvfb picks and that ends
// with the session.
import {spawn} from "node:child_process";
import {writeFileSync} from "node:fs";
import {createServer} from "node:net";

const Driver = process.env.ASTRODRIFT_WEBKIT_DRIVER || "/usr/bin/WebKitWebDriver";
const Browser = process.env.ASTRODRIFT_WEBKIT_BROWSER || "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// The keys of the WebDriver protocol for the names that puppeteer gives them.
const Keys = {
    ArrowUp: "\uE013", ArrowDown: "\uE015", ArrowLeft: "\uE012", ArrowRight: "\uE014", Enter: "\uE007",
    Tab: "\uE004", Escape: "\uE00C", Control: "\uE009", Alt: "\uE00A", Backspace: "\uE003", Home: "\uE011",
    " ": " ",
};

function FreePort() {
    return new Promise((resolve, reject) => {
        const server = createServer();
        server.once("error", reject);
        server.listen(0, "127.0.0.1", () => {
            const {port} = server.address();
            server.close(() => resolve(port));
        });
    });
}

// A virtual display of its own, or the one the environment names.
async function Display() {
    if (process.env.ASTRODRIFT_TEST_DISPLAY)
        return {name: process.env.ASTRODRIFT_TEST_DISPLAY, stop: () => {}};
    const server = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                         {stdio: ["ignore", "ignore", "ignore", "pipe"]});
    const number = await new Promise((resolve, reject) => {
        let text = "";
        server.stdio[3].on("data", (data) => {
            text += data;
            if (text.includes("\n"))
                resolve(text.trim());
        });
        server.once("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
    });
    return {name: `:${number}`, stop: () => server.kill()};
}

async function Until(test, what, timeout = 20000) {
    for (const end = Date.now() + timeout; Date.now() < end;) {
        try {
            if (await test())
                return;
        } catch {
            // not yet
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`timed out waiting for ${what}`);
}

export async function LaunchWebKit() {
    const display = await Display();
    const port = await FreePort();
    const driver = spawn(Driver, [`--port=${port}`], {env: {...process.env, DISPLAY: display.name}, stdio: "ignore"});
    const base = `http://127.0.0.1:${port}`;
    const send = async (method, path, body) => {
        const answer = await fetch(base + path, {method, headers: {"Content-Type": "application/json"},
                                                 body: body === undefined ? undefined : JSON.stringify(body),
                                                 signal: AbortSignal.timeout(60000)});
        const json = await answer.json();
        if (json.value && json.value.error)
            throw new Error(`${method} ${path}: ${json.value.error}: ${json.value.message}`);
        return json.value;
    };
    let created;
    try {
        await Until(async () => (await send("GET", "/status")).ready, "WebKitWebDriver");
        created = await send("POST", "/session", {capabilities: {alwaysMatch: {
            "webkitgtk:browserOptions": {binary: Browser, args: ["--automation"]}}}});
    } catch (error) {
        driver.kill();
        display.stop();
        throw new Error(`WebKitGTK did not start on the display ${display.name}: ${error.message}`);
    }
    const session = `/session/${created.sessionId}`;
    const call = (method, path, body) => send(method, session + path, body);
    const script = (fn) => `return (${fn}).apply(null, arguments);`;
    const tab = {
        engine: "webkit",
        async setViewport(width, height) {
            // The window's size less its own parts is the page's.
            await call("POST", "/window/rect", {width, height});
            const [innerWidth, innerHeight] = await tab.evaluate(() => [innerWidth, innerHeight]);
            await call("POST", "/window/rect", {width: 2 * width - innerWidth, height: 2 * height - innerHeight});
        },
        goto: (url) => call("POST", "/url", {url}),
        url: () => call("GET", "/url"),
        evaluate: (fn, ...args) => call("POST", "/execute/sync", {script: script(fn), args}),
        // An asynchronous function's answer, through the protocol's callback.
        evaluateAsync: (fn, ...args) => call("POST", "/execute/async", {
            script: `const done = arguments[arguments.length - 1]; Promise.resolve((${fn}).apply(null, [...arguments].slice(0, -1))).then(done, (error) => done({error: String(error)}));`,
            args}),
        async waitForFunction(fn) {
            await Until(() => tab.evaluate(fn), String(fn));
        },
        async press(key) {
            const value = Keys[key] ?? key;
            await call("POST", "/actions", {actions: [{type: "key", id: "keyboard", actions: [
                {type: "keyDown", value}, {type: "keyUp", value}]}]});
        },
        async chord(modifier, key) {
            const held = Keys[modifier];
            await call("POST", "/actions", {actions: [{type: "key", id: "keyboard", actions: [
                {type: "keyDown", value: held}, {type: "keyDown", value: key}, {type: "keyUp", value: key},
                {type: "keyUp", value: held}]}]});
        },
        async type(text) {
            for (const character of text)
                await tab.press(character);
        },
        async click(selector) {
            const found = await call("POST", "/element", {using: "css selector", value: selector});
            await call("POST", `/element/${Object.values(found)[0]}/click`, {});
        },
        async screenshot(path) {
            writeFileSync(path, Buffer.from(await call("GET", "/screenshot"), "base64"));
        },
        async close() {
            try {
                await send("DELETE", session);
            } finally {
                driver.kill();
                display.stop();
            }
        },
    };
    return tab;
}
