// A web view never leaves its origin, so these links go to the system whatever their target.
window.addEventListener('click', (event) => {
  const link = event.target.closest?.('a[href]');
  if (event.defaultPrevented || !link || link.origin === location.origin) return;
  if (!['http:', 'https:', 'mailto:', 'tel:'].includes(link.protocol)) return;
  event.preventDefault();
  host.shell.call('open', { path: link.href }).catch(console.error);
});
