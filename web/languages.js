"use strict";
// The languages both pages speak, and which one a student or teacher gets: the one asked for
// with ?lang= in the address, else the browser's first language that the pages speak, else
// English. A new language goes into Languages here and into translations/.
const Languages = ["en", "de", "fr", "es"];

function ChosenLanguage() {
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked && Languages.includes(asked))
        return asked;
    for (const tag of navigator.languages || [navigator.language || "en"]) {
        const primary = String(tag).toLowerCase().split("-")[0];
        if (Languages.includes(primary))
            return primary;
    }
    return "en";
}

// Hands the module the chosen language's translations, which the page carries in its
// "astrodrift-translations" element, and marks the document as in that language.
function UseChosenLanguage(module) {
    const language = ChosenLanguage();
    const all = JSON.parse(document.getElementById("astrodrift-translations").textContent);
    for (const [context, messages] of Object.entries(all[language] || {})) {
        for (const [source, translation] of Object.entries(messages))
            module.AddTranslation(context, source, translation);
    }
    document.documentElement.lang = language;
    return language;
}
