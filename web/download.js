// Saving a file the page made: the browser's download of a blob, under the name given. The
// address is let go once the browser has had time to start the download.
export function Download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}
