// ESLint's recommended rules over the page's scripts, the browser tests and the benchmarks.
// ESLint itself is pinned by web/package-lock.json, beside the browser tests' puppeteer-core.
import js from "./web/node_modules/@eslint/js/src/index.js";
import globals from "./web/node_modules/globals/index.js";

export default [
    {ignores: ["build/", "**/node_modules/"]},
    js.configs.recommended,
    {
        rules: {
            // A failure that is handled by carrying on needs no name for its error.
            "no-unused-vars": ["error", {vars: "local", caughtErrors: "none"}],
            // The names the page's scripts share are declared once, in the script that defines them.
            "no-redeclare": ["error", {builtinGlobals: false}],
        },
    },
    {
        // The page's scripts are inlined one after another into one <script> (web/build_page.py),
        // so what one defines at its top level the next one uses; the module is emscripten's.
        files: ["web/*.js"],
        languageOptions: {
            sourceType: "script",
            globals: {
                ...globals.browser,
                AstrodriftModule: "readonly",
                Languages: "readonly",
                ChosenLanguage: "readonly",
                UseChosenLanguage: "readonly",
                TouchLayout: "readonly",
                AstrodriftListening: "readonly",
            },
        },
    },
    {
        files: ["tests/web/*.mjs", "bench/*.mjs", "eslint.config.mjs"],
        languageOptions: {sourceType: "module", globals: {...globals.node, ...globals.browser}},
    },
];
