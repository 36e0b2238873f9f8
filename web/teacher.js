"use strict";
// The teacher's page: a class sheet opened or pasted, graded by the checker's own code in the
// module, shown as the same table astrodrift-check --class prints and downloaded as its CSV.
(() => {
    const $ = (id) => document.getElementById(id);

    // Fields of one CSV line after another (RFC 4180, as the table writes it).
    function CsvRows(text) {
        const rows = [];
        let row = [];
        let field = "";
        let quoted = false;
        for (let i = 0; i < text.length; ++i) {
            const c = text[i];
            if (quoted) {
                if (c === '"' && text[i + 1] === '"') {
                    field += '"';
                    ++i;
                } else if (c === '"') {
                    quoted = false;
                } else {
                    field += c;
                }
            } else if (c === '"') {
                quoted = true;
            } else if (c === ",") {
                row.push(field);
                field = "";
            } else if (c === "\r" && text[i + 1] === "\n") {
                row.push(field);
                rows.push(row);
                row = [];
                field = "";
                ++i;
            } else {
                field += c;
            }
        }
        if (field || row.length)
            rows.push([...row, field]);
        return rows;
    }

    AstrodriftModule().then((module) => {
        UseChosenLanguage(module);
        const text = (english) => module.PageText(english);
        document.title = text("Astrodrift – class sheet");
        $("Title").textContent = text("Astrodrift – class sheet");
        $("OpenLabel").textContent = text("Open a class sheet…");
        $("PasteLabel").textContent = text("Or paste the sheet, one student a line: a name and a code, separated by a comma or a tab");
        $("Grade").textContent = text("Grade");
        $("Download").textContent = text("Download CSV");
        $("AlignedLabel").textContent = text("The table as astrodrift-check --class prints it");
        const key = $("astrodrift-score-key").textContent;
        let csv = "";
        let fileBytes = null; // the opened file as it is, until the sheet is edited

        function Grade() {
            const graded = module.GradeSheet(fileBytes ?? $("Sheet").value, key);
            $("Refusal").textContent = graded.refusal;
            $("Encoding").textContent = graded.encoding ?? "";
            csv = graded.refusal ? "" : graded.csv;
            $("Download").disabled = !csv;
            $("Aligned").textContent = graded.refusal ? "" : graded.aligned;
            const shown = $("Table");
            shown.replaceChildren();
            const rows = CsvRows(csv);
            shown.hidden = rows.length === 0;
            rows.forEach((fields, index) => {
                const line = document.createElement("tr");
                for (const field of fields) {
                    const cell = document.createElement(index === 0 ? "th" : "td");
                    if (index === 0)
                        cell.scope = "col";
                    // The CSV guards a cell a spreadsheet would run with an apostrophe; the page
                    // shows the cell as the aligned table does.
                    cell.textContent = field.startsWith("'") && /^'[=+\-@\t\r]/.test(field) ? field.slice(1) : field;
                    line.append(cell);
                }
                shown.append(line);
            });
            document.dispatchEvent(new CustomEvent("astrodrift-graded"));
        }

        $("Grade").addEventListener("click", Grade);
        $("Sheet").addEventListener("input", () => { fileBytes = null; });
        $("Open").addEventListener("change", async () => {
            const file = $("Open").files[0];
            if (!file)
                return;
            // The checker reads the sheet's bytes (another encoding, a byte order mark), so the
            // page hands them over as the file holds them; the box shows them as text.
            fileBytes = new Uint8Array(await file.arrayBuffer());
            $("Sheet").value = new TextDecoder("utf-8").decode(fileBytes);
            Grade();
        });
        $("Download").addEventListener("click", () => {
            const link = document.createElement("a");
            link.href = URL.createObjectURL(new Blob([csv], {type: "text/csv"}));
            link.download = "astrodrift-class.csv";
            document.body.append(link);
            link.click();
            link.remove();
            setTimeout(() => URL.revokeObjectURL(link.href), 10000);
        });
        document.documentElement.dataset.ready = "true";
    });
})();
