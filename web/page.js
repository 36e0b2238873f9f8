"use strict";
AstrodriftModule().then((module) => {
    const preview = new module.PagePreview(1);
    const canvas = document.getElementById("space");
    const ratio = window.devicePixelRatio || 1;
    preview.SetScale(ratio);
    canvas.width = preview.Width();
    canvas.height = preview.Height();
    canvas.style.width = "640px";
    canvas.style.height = "489px";
    const pixels = new Uint8ClampedArray(module.HEAPU8.buffer, preview.Pixels(), preview.Width() * preview.Height() * 4);
    canvas.getContext("2d").putImageData(new ImageData(pixels, preview.Width(), preview.Height()), 0, 0);
});
