// The languages both pages speak, and which one a student or teacher gets: the one asked for
// with ?lang= in the address, else the browser's first language that the pages speak, else
// English. A new language goes into Languages here and into translations/.
export const Languages = ["en", "de", "fr", "es"];

// Each language by its own name, as the menu offers it.
const OwnNames = {en: "English", de: "Deutsch", fr: "Français", es: "Español"};

export function ChosenLanguage() {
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
export function UseChosenLanguage(module) {
    const language = ChosenLanguage();
    const all = JSON.parse(document.getElementById("astrodrift-translations").textContent);
    for (const [context, messages] of Object.entries(all[language] || {})) {
        for (const [source, translation] of Object.entries(messages))
            module.AddTranslation(context, source, translation);
    }
    document.documentElement.lang = language;
    return language;
}

// The game page's language menu: every language by its own name, the page's chosen; choosing
// another loads the page anew in it.
export function OfferLanguages(menu, language) {
    for (const code of Languages) {
        const option = document.createElement("option");
        option.value = code;
        option.textContent = OwnNames[code];
        option.selected = code === language;
        menu.append(option);
    }
    menu.addEventListener("change", () => {
        const address = new URL(location.href);
        address.searchParams.set("lang", menu.value);
        location.href = address.href;
        // Until the page in the new language replaces this one the menu shows the language
        // this one speaks: a student who is asked whether to leave the flight and stays
        // keeps it.
        menu.value = language;
    });
    addEventListener("pageshow", () => { menu.value = language; });
}
