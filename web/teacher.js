import {Download} from "./download.js";
import {ChosenLanguage} from "./languages.js";

// The teacher's page: a class sheet opened or pasted, graded by the checker's own code in the
// module, which runs in a worker, so the page answers while a large class is graded; shown as the
// checker's table in the page's language, a window of rows at a time, and downloaded as the
// checker's CSV.
(() => {
    const $ = (id) => document.getElementById(id);
    // Every row of the table is this tall (the style sheet's cell height and borders), so the
    // rows in view follow from the scroll position alone.
    const RowHeight = 23;
    // Rows kept in the table above and below those in view, so a scroll of a few lines shows
    // rows already laid out.
    const Overscan = 8;
    // The most lines the box shows of an opened file: a text box lays out every line of its text
    // at once (some 16 µs a line), which for a larger sheet would hold the page still. A larger
    // sheet is graded as the file holds it, and edited in a spreadsheet.
    const MostLinesShown = 4000;

    // A spreadsheet runs a cell that begins with one of these as a formula; copied cells are
    // written after an apostrophe, as the checker's CSV writes them.
    const Guarded = (cell) => (/^[=+\-@\t\r]/.test(cell) ? "'" + cell : cell);

    // The grading worker: the module, with the page's language.
    function GradingWorker(translations, separator) {
        const main = () => {
            const ready = AstrodriftModule();
            onmessage = async (event) => {
                const module = await ready;
                const message = event.data;
                if (message.translations) {
                    for (const [context, messages] of Object.entries(message.translations)) {
                        for (const [source, translation] of Object.entries(messages))
                            module.AddTranslation(context, source, translation);
                    }
                    module.SetDigitGroupSeparator(message.separator);
                    postMessage({ready: true, largest: module.LargestSheetBytes(), tooLarge: module.TooLargeRefusal()});
                    return;
                }
                // The aligned table and the copied text are of the sheet graded last.
                if (message.want === "aligned" || message.want === "tab") {
                    postMessage({id: message.id, want: message.want,
                                 text: message.want === "aligned" ? module.AlignedTable() : module.TabText()});
                    return;
                }
                const graded = module.GradeSheet(message.sheet, message.key);
                // The table's cells and starts and the CSV's bytes are handed over, not copied.
                postMessage({id: message.id, graded, aligned: message.aligned && !graded.refusal ? module.AlignedTable() : null},
                            graded.starts ? [graded.cells.buffer, graded.starts.buffer, graded.csv.buffer] : []);
            };
        };
        const source = $("astrodrift-module").textContent + "\n;(" + main.toString() + ")();\n";
        const address = URL.createObjectURL(new Blob([source], {type: "text/javascript"}));
        const worker = new Worker(address);
        URL.revokeObjectURL(address);
        worker.postMessage({translations, separator});
        return worker;
    }

    // The module runs in the worker only; the page's own texts are looked up here in the
    // translations the page carries.
    {
        const language = ChosenLanguage();
        document.documentElement.lang = language;
        const all = JSON.parse($("astrodrift-translations").textContent);
        const translate = (context, english) => all[language]?.[context]?.[english] || english;
        const numbers = new Intl.NumberFormat(language);
        const separator = numbers.formatToParts(50000).find((part) => part.type === "group")?.value ?? "";
        const text = (english) => translate("WebPage", english);
        const teacherText = text;
        document.title = text("Astrodrift – class sheet");
        $("Title").textContent = text("Astrodrift – class sheet");
        $("OpenLabel").textContent = text("Open a class sheet…");
        $("PasteLabel").textContent = text("Or paste the sheet, one student a line: a name and a code, separated by a comma, a semicolon or a tab");
        $("Grade").textContent = text("Grade");
        $("Download").textContent = text("Download CSV");
        $("CopyTable").textContent = teacherText("Copy table");
        $("AlignedLabel").textContent = text("The table as astrodrift-check --class prints it");
        $("Result").setAttribute("aria-label", teacherText("The graded class"));
        const key = $("astrodrift-score-key").textContent;
        const worker = GradingWorker(all[language] || {}, separator);
        let largest = 0;
        let tooLarge = "";
        let started = null;
        const ready = new Promise((resolve) => { started = resolve; });

        let csv = null; // the CSV to download, as a file of its bytes
        let aligned = false; // whether the aligned table shown is the table's
        let fileBytes = null; // the opened file as it is, until the sheet is edited
        let fileName = "";
        let asked = 0; // the last grading asked of the worker; older answers are dropped
        const table = {cells: "", starts: null, rows: 0, columns: 0, pool: []};
        const cell = (index) => table.cells.slice(table.starts[index], table.starts[index + 1] - 1);

        // The rows in view and a few around them, in rows reused from one scroll to the next;
        // spacer rows above and below keep the table as tall as all its rows.
        const top = document.createElement("tr");
        const bottom = document.createElement("tr");
        for (const spacer of [top, bottom]) {
            spacer.className = "spacer";
            spacer.setAttribute("aria-hidden", "true");
            spacer.append(document.createElement("td"));
        }
        function ShowRows() {
            const view = $("Result");
            const first = Math.max(0, Math.floor(view.scrollTop / RowHeight) - Overscan);
            const count = Math.max(0, Math.min(table.rows - first, Math.ceil(view.clientHeight / RowHeight) + 2 * Overscan));
            const body = $("Rows");
            while (table.pool.length < count) {
                const row = document.createElement("tr");
                for (let c = 0; c < table.columns; ++c)
                    row.append(document.createElement("td"));
                table.pool.push(row);
            }
            top.firstChild.colSpan = bottom.firstChild.colSpan = table.columns;
            top.firstChild.style.height = `${first * RowHeight}px`;
            bottom.firstChild.style.height = `${(table.rows - first - count) * RowHeight}px`;
            top.hidden = first === 0;
            bottom.hidden = first + count === table.rows;
            const shown = [top];
            for (let i = 0; i < count; ++i) {
                const row = table.pool[i];
                const index = first + i + 1; // the headings are row 0
                if (row.shownIndex !== index) {
                    row.shownIndex = index;
                    row.setAttribute("aria-rowindex", String(index + 1));
                    for (let c = 0; c < table.columns; ++c)
                        row.cells[c].textContent = cell(index * table.columns + c);
                }
                shown.push(row);
            }
            shown.push(bottom);
            // Only rows that come or go are moved; a row that stays keeps its place and text.
            if (body.childNodes.length !== shown.length || shown.some((row, i) => body.childNodes[i] !== row))
                body.replaceChildren(...shown);
        }
        let pending = false;
        $("Result").addEventListener("scroll", () => {
            if (!pending) {
                pending = true;
                requestAnimationFrame(() => {
                    pending = false;
                    ShowRows();
                });
            }
        }, {passive: true});
        new ResizeObserver(() => table.starts && ShowRows()).observe($("Result"));

        // Each column as wide as its widest cell (to a limit), measured once in the table's font.
        function ColumnWidths(widest) {
            const pen = document.createElement("canvas").getContext("2d");
            const style = getComputedStyle($("Result").querySelector("th") || $("Result"));
            pen.font = `bold ${style.fontSize} ${style.fontFamily}`;
            return widest.map((cellText, c) => {
                const heading = pen.measureText(cell(c)).width;
                const wanted = Math.max(heading, pen.measureText(cellText).width * 1.04);
                return Math.ceil(Math.min(wanted, 1200) + 18);
            });
        }

        function ShowRefusal(sentence) {
            $("Refusal").textContent = sentence;
            $("Encoding").textContent = "";
            $("Summary").textContent = "";
            csv = null;
            aligned = false;
            $("Download").disabled = $("CopyTable").disabled = true;
            $("Aligned").textContent = "";
            table.cells = "";
            table.starts = null;
            table.rows = 0;
            $("Rows").replaceChildren();
            $("Result").hidden = true;
            document.dispatchEvent(new CustomEvent("astrodrift-graded"));
        }

        function Summary(rows, remarks) {
            const count = (n, one, many) => (n === 1 ? teacherText(one) : teacherText(many).replace("%1", numbers.format(n)));
            return `${count(rows, "1 row", "%1 rows")}, ${remarks === 0 ? teacherText("no remarks") : count(remarks, "1 remark", "%1 remarks")}`;
        }

        function Show(answer) {
            const graded = answer.graded;
            if (graded.refusal)
                return ShowRefusal(graded.refusal);
            // Kept as a file, not as text: the page never reads it, and the bytes stay exactly
            // the checker's.
            csv = new Blob([graded.csv], {type: "text/csv"});
            $("Encoding").textContent = graded.encoding ?? "";
            $("Download").disabled = $("CopyTable").disabled = false;
            $("Aligned").textContent = answer.aligned ?? "";
            aligned = answer.aligned !== null;
            table.cells = new TextDecoder().decode(graded.cells);
            table.starts = graded.starts;
            table.rows = graded.rows;
            table.columns = graded.columns;
            for (const row of table.pool)
                row.shownIndex = -1;
            const headings = $("Headings");
            headings.replaceChildren();
            for (let c = 0; c < table.columns; ++c) {
                const heading = document.createElement("th");
                heading.scope = "col";
                heading.textContent = cell(c);
                headings.append(heading);
            }
            $("Table").setAttribute("aria-rowcount", String(table.rows + 1));
            $("Result").hidden = false;
            const widths = ColumnWidths(graded.widest);
            $("Table").style.width = `${widths.reduce((a, b) => a + b, 0)}px`;
            [...headings.cells].forEach((heading, c) => { heading.style.width = `${widths[c]}px`; });
            $("Result").scrollTop = 0;
            ShowRows();
            if (graded.rows === 0) {
                $("Refusal").textContent = translate("Checker", "%1 holds no names and codes")
                    .replace("%1", fileBytes ? fileName : teacherText("The pasted sheet"));
                $("Summary").textContent = "";
            } else {
                $("Refusal").textContent = "";
                $("Summary").textContent = Summary(graded.rows, graded.remarks);
            }
            document.dispatchEvent(new CustomEvent("astrodrift-graded"));
        }
        // What the worker was asked for besides a grading, by what: each answers its own.
        const waiting = new Map();
        const Ask = (want) => new Promise((resolve) => {
            waiting.set(want, resolve);
            worker.postMessage({id: asked, want});
        });
        worker.onmessage = (event) => {
            if (event.data.ready) {
                largest = event.data.largest;
                tooLarge = event.data.tooLarge;
                started();
                document.documentElement.dataset.ready = "true";
                return;
            }
            if (event.data.id !== asked)
                return;
            if (event.data.want) {
                waiting.get(event.data.want)?.(event.data.text);
                waiting.delete(event.data.want);
            } else {
                Show(event.data);
            }
        };

        // The aligned table is made when it is opened, or with the grading while it is open.
        function Grade() {
            $("Result").setAttribute("aria-busy", "true");
            worker.postMessage({id: ++asked, sheet: fileBytes ?? $("Sheet").value, key, aligned: $("AlignedView").open});
        }
        $("AlignedView").addEventListener("toggle", async () => {
            if ($("AlignedView").open && !aligned && table.starts) {
                const text = await Ask("aligned");
                $("Aligned").textContent = text;
                aligned = true;
            }
        });
        worker.addEventListener("message", () => $("Result").removeAttribute("aria-busy"));

        // The text the box shows for a file's bytes, decoded as the checker reads them, or ""
        // for bytes that are no text (a spreadsheet's own file), which the box never shows.
        function SheetText(bytes) {
            let decoded;
            if (bytes[0] === 0xFF && bytes[1] === 0xFE)
                decoded = new TextDecoder("utf-16le").decode(bytes);
            else if (bytes[0] === 0xFE && bytes[1] === 0xFF)
                decoded = new TextDecoder("utf-16be").decode(bytes);
            else {
                try {
                    decoded = new TextDecoder("utf-8", {fatal: true}).decode(bytes);
                } catch {
                    decoded = new TextDecoder("windows-1252").decode(bytes);
                }
            }
            // Control characters other than tab, line feed, vertical tab, form feed and carriage
            // return are what a binary file decodes to, never a sheet's text.
            // eslint-disable-next-line no-control-regex
            return /[\x00-\x08\x0E-\x1F]/.test(decoded) ? "" : decoded;
        }

        $("Grade").addEventListener("click", Grade);
        $("Sheet").addEventListener("input", () => { fileBytes = null; });
        $("Open").addEventListener("change", async () => {
            const file = $("Open").files[0];
            if (!file)
                return;
            ++asked; // a grading still under way is of the sheet before
            fileBytes = null;
            $("Sheet").value = $("Sheet").placeholder = "";
            // Refused before a byte is read, as the checker reads no further than its limit
            // (which the module tells once it has started).
            await ready;
            if (file.size > largest)
                return ShowRefusal(tooLarge);
            fileName = file.name;
            // The checker reads the sheet's bytes (another encoding, a byte order mark), so the
            // page hands them over as the file holds them; the box shows the text they hold.
            fileBytes = new Uint8Array(await file.arrayBuffer());
            // Line ends counted in the bytes (a UTF-16 sheet's too), so a sheet too long to show
            // is not decoded at all.
            let lines = 0;
            for (let at = fileBytes.indexOf(10); at !== -1 && lines <= MostLinesShown; at = fileBytes.indexOf(10, at + 1))
                ++lines;
            const shown = lines <= MostLinesShown;
            $("Sheet").value = shown ? SheetText(fileBytes) : "";
            $("Sheet").placeholder = shown ? "" : teacherText("The sheet is graded as the file holds it; it has too many lines to edit here.");
            Grade();
        });
        $("Download").addEventListener("click", () => {
            Download(csv, "astrodrift-class.csv");
        });
        $("CopyTable").addEventListener("click", async () => {
            try {
                await navigator.clipboard.writeText(await Ask("tab"));
                $("Summary").textContent = text("The table is copied.");
            } catch {
                $("Summary").textContent = teacherText("The table could not be copied; download the CSV instead.");
            }
        });
        // Cells copied from a selection of the table go to the clipboard guarded, as HTML and as
        // tab-separated text, so that a spreadsheet pasting them runs no formula.
        document.addEventListener("copy", (event) => {
            const selection = document.getSelection();
            if (!selection.rangeCount || !selection.getRangeAt(0).intersectsNode($("Table")))
                return;
            const holder = document.createElement("div");
            for (let i = 0; i < selection.rangeCount; ++i)
                holder.append(selection.getRangeAt(i).cloneContents());
            const rows = [...holder.querySelectorAll("tr")].filter((row) => !row.classList.contains("spacer"));
            for (const spacer of holder.querySelectorAll("tr.spacer"))
                spacer.remove();
            for (const copied of holder.querySelectorAll("td, th"))
                copied.textContent = Guarded(copied.textContent);
            const plain = rows.length
                ? rows.map((row) => [...row.cells].map((copied) => copied.textContent).join("\t") + "\n").join("")
                : Guarded(selection.toString());
            event.clipboardData.setData("text/plain", plain);
            const html = holder.innerHTML;
            event.clipboardData.setData("text/html", rows.length && !holder.querySelector("table") ? `<table>${html}</table>` : html);
            event.preventDefault();
        });
    }
})();
