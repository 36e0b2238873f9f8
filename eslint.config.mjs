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
        },
    },
    {
        // The page's scripts are ES modules, which web/build_page.py joins into the page's one
        // script; what they share they import. The module is emscripten's, in the page beside them.
        files: ["web/*.js"],
        languageOptions: {
            sourceType: "module",
            globals: {...globals.browser, AstrodriftModule: "readonly"},
        },
    },
    {
        files: ["tests/web/*.mjs", "bench/*.mjs", "eslint.config.mjs"],
        languageOptions: {sourceType: "module", globals: {...globals.node, ...globals.browser}},
    },
];
