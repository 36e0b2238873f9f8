// Where the game goes on the screen. Wherever the window's own layout fits at a readable scale it
// is shown as the desktop shows it, scaled as a whole; on a small screen (a phone either way up)
// the same controls are arranged for touch instead: the course as large as it fits, the commands
// as buttons a finger can hit, below the course or beside it.
export const TouchLayout = (() => {
    const WindowWidth = 640; // 9600 twips
    const WindowHeight = 489; // 7330 twips
    // Below these the window's layout, scaled to fit, has controls too small to tap and text too
    // small to read.
    const SmallWidth = 600;
    const SmallHeight = 480;
    const SmallestScale = 0.78;
    const $ = (id) => document.getElementById(id);
    const state = {touch: false, courseScale: 1, origin: [0, 0], desktopBar: 0};

    // The page's own viewport in CSS pixels. A phone's browser widens innerWidth to any content
    // wider than the screen and pans to it; the root element's box is the screen's width.
    function Viewport() {
        const root = document.documentElement;
        return {width: root.clientWidth || innerWidth, height: root.clientHeight || innerHeight};
    }

    function Arrange(touch, landscape, logOpen) {
        const body = document.body.classList;
        body.toggle("touch", touch);
        body.toggle("landscape", touch && landscape);
        body.toggle("portrait", touch && !landscape);
        body.toggle("logOpen", logOpen);
    }

    // Lays the page out for the viewport and answers the scale of the course: CSS pixels on the
    // screen for one pixel of the window. The log, when open, takes the lower half of a large
    // screen and the whole of a small one.
    function Fit(logOpen) {
        const view = Viewport();
        if (!state.touch && !state.desktopBar)
            state.desktopBar = $("bar").offsetWidth;
        const bar = state.desktopBar;
        const whole = Math.min(view.width / (WindowWidth + bar), view.height / WindowHeight);
        const touch = view.width < SmallWidth || view.height < SmallHeight || whole < SmallestScale;
        const landscape = view.width > view.height;
        Arrange(touch, landscape, logOpen);
        state.touch = touch;
        const stage = $("stage");
        if (!touch) {
            const height = logOpen ? view.height / 2 : view.height;
            const scale = Math.max(0.25, Math.min(view.width / (WindowWidth + bar), height / WindowHeight));
            stage.style.transform = `scale(${scale})`;
            state.courseScale = 1;
            state.origin = [0, 0];
            return scale;
        }
        stage.style.transform = "";
        // The controls' room is what the page takes beside (or below) the course at its present
        // size; the course gets the rest.
        const course = $("space").getBoundingClientRect(); // its scaled box
        let scale;
        if (landscape) {
            // The listening switches stand in a column of their own beside the controls.
            const switches = $("ListeningSwitches");
            const others = Math.max(0, $("Form1").getBoundingClientRect().width - course.width) +
                (switches ? switches.offsetWidth + 8 : 0);
            scale = Math.min((view.width - others - 8) / WindowWidth, view.height / WindowHeight);
        } else {
            const others = Math.max(0, stage.scrollHeight - course.height);
            scale = Math.min(view.width / WindowWidth, (view.height - others) / WindowHeight);
        }
        scale = Math.max(0.25, scale);
        state.courseScale = scale;
        // On its side the bar goes under the controls, beside the course.
        document.body.style.setProperty("--controls-left", `${Math.ceil(WindowWidth * scale) + 6}px`);
        // Below the last row of controls, so that however tall the bar grows (the key hints, a
        // longer language) it never covers "Restart" and "Exit"; the page scrolls instead.
        if (landscape) {
            const exit = $("ButExit").getBoundingClientRect();
            document.body.style.setProperty("--bar-top", `${Math.ceil(exit.bottom + scrollY) + 6}px`);
        }
        return scale;
    }

    // Arranged for touch, the course's box is scaled on its own as the whole window is
    // otherwise (a box sized in CSS pixels would be rounded to the layout's fractions of a pixel,
    // and its pixels blurred); it takes the room of its scaled size.
    function ScaleCourse(canvas, width, height) {
        const scale = state.touch ? state.courseScale : 1;
        canvas.style.transformOrigin = "0 0";
        canvas.style.transform = state.touch ? `scale(${scale})` : "";
        canvas.style.marginRight = state.touch ? `${width * (scale - 1)}px` : "";
        canvas.style.marginBottom = state.touch ? `${height * (scale - 1)}px` : "";
    }

    // Puts a picture that marks a point of the course (in window pixels) over that point.
    function PlaceOnCourse(element, x, y, width, height) {
        const scale = state.courseScale;
        element.style.left = `${Math.round(x * scale) - Math.floor(width * scale / 2)}px`;
        element.style.top = `${Math.round(y * scale) - Math.floor(height * scale / 2)}px`;
        element.style.width = `${width * scale}px`;
        element.style.height = `${height * scale}px`;
    }

    // The keys are told in the controls' tooltips, which only a pointer that hovers shows. Once a
    // key is pressed on a small screen (a tablet's or phone's keyboard), they are also written
    // out under the controls; a person who only touches the screen is never told of keys.
    function WatchForKeyboard(hintedIds) {
        const hints = $("KeyHints");
        const show = (event) => {
            // Typing in a box is no sign of a keyboard: a phone's on-screen one does that too.
            if (event.target instanceof HTMLInputElement || event.target instanceof HTMLTextAreaElement)
                return;
            hints.textContent = hintedIds.map((id) => $(id).title.split("\n")[0]).filter(Boolean).join(" · ");
            hints.hidden = false;
            removeEventListener("keydown", show, true);
        };
        addEventListener("keydown", show, true);
    }

    return {
        Viewport, Fit, ScaleCourse, PlaceOnCourse, WatchForKeyboard, WindowWidth, WindowHeight,
        get touch() { return state.touch; },
    };
})();
