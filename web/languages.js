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
