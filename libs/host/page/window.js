// The drag begins only once the pointer moves, because it swallows the release of the button: begun
// on the press, it would take the clicks and double clicks away from the element.
const dragThreshold = 3;
let press = null;

document.addEventListener('mousedown', (event) => {
  const grips = event.button === 0 && event.target.hasAttribute?.('data-drag-region');
  press = grips ? event : null;
});

document.addEventListener('mousemove', ({ buttons, screenX, screenY }) => {
  if (!(buttons & 1)) press = null;
  if (!press || Math.hypot(screenX - press.screenX, screenY - press.screenY) < dragThreshold)
    return;
  press = null;
  host.core.call('plugin:window|start_dragging');
});
