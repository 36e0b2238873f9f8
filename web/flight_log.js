// The flight log: every second of the flight as a table and two plots, following the flight
// while it is open, as the desktop's log window.
import {Download} from "./download.js";
import {$} from "./page_controls.js";

// fit lays the page out anew, which the open log narrows.
export function FlightLog({module, page, fit}) {
    const pageText = (text) => module.PageText(text);
    const log = {
        open: false,
        shownRows: 0,
        dirty: true,
    };
    $("CloseFlightLog").textContent = pageText("Close");
    {
        const headers = page.LogHeaders(false);
        const spoken = page.LogHeaders(true);
        const row = $("LogHead").firstElementChild;
        headers.forEach((header, column) => {
            const cell = document.createElement("div");
            cell.setAttribute("role", "columnheader");
            // The short header for the eye; a screen reader reads the spoken one, as the
            // header and as the name each cell of its column is read with.
            const shown = document.createElement("span");
            shown.setAttribute("aria-hidden", "true");
            shown.textContent = header;
            const heard = document.createElement("span");
            heard.className = "visually-hidden";
            heard.textContent = spoken[column];
            cell.append(shown, heard);
            row.append(cell);
        });
    }

    // The table's rows are a window over the flight's seconds: only those in view (and a few
    // beside them) are elements, reused as the view moves, so a new second costs the same
    // with 499 rows above it as with none. The rows in the window stay in the table's order
    // and say which row of the whole table each is, for a screen reader.
    const LogRowHeight = 15; // CSS pixels, as the style sheet sets them
    const LogRowsBeyondView = 4;
    const logWindow = {rows: [], spare: [], boxHeight: 0, fromBottom: 0};

    function FillLogRow(row, index) {
        const cells = page.LogRowCells(index);
        while (row.childElementCount < cells.length) {
            const cell = document.createElement("div");
            cell.setAttribute("role", "cell");
            row.append(cell);
        }
        cells.forEach((text, column) => {
            const cell = row.children[column];
            // The cell's text is changed where it is, rather than replaced by a new one.
            const shown = cell.firstChild;
            if (shown && shown.nodeType === Node.TEXT_NODE && !shown.nextSibling) {
                if (shown.data !== text)
                    shown.data = text;
            } else if (cell.textContent !== text) {
                cell.textContent = text;
            }
        });
        row.logIndex = index;
        row.style.transform = `translateY(${index * LogRowHeight}px)`;
        row.setAttribute("aria-rowindex", String(index + 2));
    }

    // Shows rows first to last of the table, rewriting those from kept on.
    function ShowLogRows(count, kept) {
        const body = $("LogBody");
        body.style.height = `${count * LogRowHeight}px`;
        $("LogTable").setAttribute("aria-rowcount", String(count + 1));
        // The view is measured from the table's end, where the newest row is.
        const inView = Math.ceil(logWindow.boxHeight / LogRowHeight) + 1;
        const bottom = count - 1 - Math.floor(logWindow.fromBottom / LogRowHeight);
        const last = Math.min(count - 1, bottom + LogRowsBeyondView);
        const first = Math.max(0, bottom - inView - LogRowsBeyondView);
        const rows = logWindow.rows;
        const keep = [];
        for (const row of rows) {
            if (row.logIndex >= first && row.logIndex <= last)
                keep.push(row);
            else {
                row.remove();
                logWindow.spare.push(row);
            }
        }
        const shown = [];
        let next = 0;
        for (let index = first; index <= last; ++index) {
            if (next < keep.length && keep[next].logIndex === index) {
                // A row still in view whose second has changed is rewritten in its place.
                if (index >= kept)
                    FillLogRow(keep[next], index);
                shown.push(keep[next++]);
                continue;
            }
            let row = logWindow.spare.pop();
            if (!row) {
                row = document.createElement("div");
                row.className = "logRow";
                row.setAttribute("role", "row");
            }
            FillLogRow(row, index);
            // In the table's order: before the first kept row below it.
            body.insertBefore(row, next < keep.length ? keep[next] : null);
            shown.push(row);
        }
        logWindow.rows = shown;
    }

    function DrawPlot(id, draw, describe) {
        const plot = $(id);
        const ratio = window.devicePixelRatio || 1;
        // Sizes as the observer last reported them: reading them here would lay the page out
        // in the middle of the frame.
        const size = logWindow.sizes.get(plot) ?? [plot.clientWidth, plot.clientHeight];
        const width = Math.max(100, size[0]);
        const height = Math.max(80, size[1]);
        if (plot.width !== Math.round(width * ratio) || plot.height !== Math.round(height * ratio)) {
            plot.width = Math.round(width * ratio);
            plot.height = Math.round(height * ratio);
        }
        const context = plot.getContext("2d");
        context.setTransform(ratio, 0, 0, ratio, 0, 0);
        module.plotContext = context;
        draw(width, height);
        plot.setAttribute("aria-description", describe());
    }

    // Brings the open log up to the flight: rows below kept stay, the rest are written anew.
    // After a move, in the frame after the one that shows it, so the move is on the screen
    // as soon as with the log closed and the log follows a frame later; once a frame at
    // most, so a burst of keys lays the table out once, and while a held key moves the ship
    // every frame, every other frame. A scroll or a new size is shown in the next frame.
    function FollowLog(answer) {
        if (answer) {
            log.dirty = true;
            if (answer.logNewFlight)
                log.kept = 0;
            else
                log.kept = Math.min(log.kept ?? log.shownRows, answer.logKept);
        }
        if (!log.open || !log.dirty || log.frame)
            return;
        log.frame = requestAnimationFrame(answer ? () => {
            if (log.frame)
                log.frame = requestAnimationFrame(UpdateLog);
        } : UpdateLog);
    }

    function UpdateLog() {
        log.frame = 0;
        if (!log.open || !log.dirty)
            return;
        log.dirty = false;
        const count = page.LogRowCount();
        const kept = Math.min(log.kept ?? 0, log.shownRows);
        log.kept = undefined;
        // The newest second in view, as the desktop's table follows the flight.
        const changed = count !== log.shownRows || kept < count;
        if (changed)
            logWindow.fromBottom = 0;
        ShowLogRows(count, kept);
        log.shownRows = count;
        // Scrolled rather than laid out anew: the rows already on the screen keep their
        // places in the table, so the browser moves what it has drawn of them and paints
        // only the new row. A scroll past the end stops at the end.
        if (changed)
            $("LogTableBox").scrollTop = count * LogRowHeight + 1000;
        // The plots, drawn whole, are the costliest part: they are drawn in frames of their
        // own, after the table's, and while keys come faster than ten a second, ten times a
        // second (at once only when the log opens).
        const since = performance.now() - log.plotsDrawn;
        if (log.plotsDrawn === undefined)
            DrawPlots();
        else if (!log.plotTimer)
            log.plotTimer = setTimeout(() => requestAnimationFrame(DrawPlots), Math.max(0, PlotInterval - since));
    }

    const PlotInterval = 100; // ms
    function DrawPlots() {
        clearTimeout(log.plotTimer);
        log.plotTimer = 0;
        if (!log.open)
            return;
        log.plotsDrawn = performance.now();
        DrawPlot("SpeedPlot", (w, h) => page.DrawLogSpeedPlot(w, h), () => page.LogSpeedPlotDescription());
        DrawPlot("VelocityPlot", (w, h) => page.DrawLogVelocityPlot(w, h), () => page.LogVelocityPlotDescription());
    }

    // The sizes of the table's box and of the plots, as the browser reports them after it
    // lays the page out; a scroll of the table moves its window of rows. Either brings the
    // log up to date once a frame, rows already shown kept.
    function RedrawLog() {
        log.dirty = true;
        log.kept ??= log.shownRows;
        FollowLog(null);
    }
    logWindow.sizes = new Map();
    const logSizes = new ResizeObserver((entries) => {
        for (const entry of entries) {
            const box = entry.contentRect;
            if (entry.target === $("LogTableBox"))
                logWindow.boxHeight = box.height;
            else
                logWindow.sizes.set(entry.target, [box.width, box.height]);
        }
        RedrawLog();
    });
    for (const id of ["LogTableBox", "SpeedPlot", "VelocityPlot"])
        logSizes.observe($(id));
    $("LogTableBox").addEventListener("scroll", () => {
        const box = $("LogTableBox");
        const fromBottom = Math.max(0, Math.round(box.scrollHeight - box.clientHeight - box.scrollTop));
        // The log's own scroll to its end moves no row.
        if (fromBottom === logWindow.fromBottom)
            return;
        logWindow.fromBottom = fromBottom;
        RedrawLog();
    }, {passive: true});

    function OpenFlightLog() {
        log.open = true;
        log.dirty = true;
        log.shownRows = 0;
        log.kept = 0;
        $("FlightLog").hidden = false;
        fit();
        logWindow.boxHeight = $("LogTableBox").clientHeight;
        logWindow.fromBottom = 0;
        log.plotsDrawn = undefined;
        UpdateLog();
        $("LogTableBox").focus();
    }

    function CloseFlightLog() {
        log.open = false;
        $("FlightLog").hidden = true;
        fit();
        $("OpenFlightLog").focus();
    }

    async function CopyText(text) {
        try {
            await navigator.clipboard.writeText(text);
            return true;
        } catch (error) {
            const box = document.createElement("textarea");
            box.value = text;
            document.body.append(box);
            box.select();
            const copied = document.execCommand("copy");
            box.remove();
            return copied;
        }
    }

    $("OpenFlightLog").addEventListener("click", OpenFlightLog);
    $("CloseFlightLog").addEventListener("click", CloseFlightLog);
    $("ButCopy").addEventListener("click", async () => {
        if (await CopyText(page.LogTab()))
            $("LogStatus").textContent = pageText("The table is copied.");
    });
    $("ButSaveCsv").addEventListener("click", () => {
        Download(new Blob([page.LogCsv()], {type: "text/csv"}), "astrodrift-flight-log.csv");
    });
    $("FlightLog").addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            CloseFlightLog();
            event.preventDefault();
        }
        // Keys in the log stay there: they fly nothing.
        event.stopPropagation();
    });

    // A new arrangement of the page: the log is written anew.
    function Refit() {
        log.dirty = true;
        log.kept = 0;
        FollowLog(null);
    }

    return {Follow: FollowLog, Update: UpdateLog, Refit};
}
