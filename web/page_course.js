// The course: the game's picture, drawn by the module into its memory and copied onto the
// canvas, which is fitted to the browser window.
import {$} from "./page_controls.js";
import {TouchLayout} from "./touch_layout.js";

// The canvas of one picture the module draws: Paint copies what changed since the last copy.
export function Painter(drawing, canvas, module) {
    const context2d = canvas.getContext("2d");
    return () => {
        const rect = drawing.TakeDirtyRect();
        if (rect.w === 0)
            return;
        const width = drawing.CanvasWidth();
        const height = drawing.CanvasHeight();
        const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, drawing.CanvasPixels(), width * height * 4);
        context2d.putImageData(new ImageData(pixels, width, height), 0, 0, rect.x, rect.y, rect.w, rect.h);
    };
}

export function Course(module, page) {
    const canvas = $("space");
    const Paint = Painter(page, canvas, module);
    let shownScale = 0; // device pixels per CSS pixel of the window

    // The whole window scaled to fit the browser window, or on a small screen its controls
    // arranged for touch (touch_layout.js); the canvas drawn at the device's pixels, so its
    // lines stay sharp at any device pixel ratio.
    function Fit() {
        const scale = TouchLayout.Fit(!$("FlightLog").hidden);
        const deviceScale = scale * (window.devicePixelRatio || 1);
        if (deviceScale !== shownScale) {
            shownScale = deviceScale;
            page.SetScale(deviceScale);
            canvas.width = page.CanvasWidth();
            canvas.height = page.CanvasHeight();
            // The canvas's pixels are whole, so its box is sized by them: one that a fraction
            // of a pixel wider or narrower would have the browser blur every line.
            canvas.style.width = `${canvas.width / deviceScale}px`;
            canvas.style.height = `${canvas.height / deviceScale}px`;
        }
        TouchLayout.ScaleCourse(canvas, canvas.width / deviceScale, canvas.height / deviceScale);
        Paint();
    }

    return {Paint, Fit};
}
