document.addEventListener('mousedown', (event) => {
  if (event.button !== 0 || !event.target.hasAttribute?.('data-drag-region')) return;
  event.preventDefault();
  host.core.call('plugin:window|start_dragging');
});
