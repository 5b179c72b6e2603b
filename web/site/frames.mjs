// Work asked for many times within a frame (scrolling, resizing, zooming) done once, before the
// next paint.
export function onceAFrame(work) {
    let pending = false;
    return () => {
        if (pending)
            return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            work();
        });
    };
}
