// The global page object. The host runs this with `setup` and `send` in scope.
const pending = new Map();
const channels = new Map();
// Numbering starts anywhere, so that a page loaded again takes no answer meant for the last one.
let nextNumber = Math.floor(Math.random() * 2 ** 30);

const core = {
  call: (command, args = {}) =>
    new Promise((resolve, reject) => {
      const id = String(nextNumber++);
      send(JSON.stringify({ key: setup.key, id, command, args }, wellFormed));
      pending.set(id, { resolve, reject });
    }),
  openChannel(listener) {
    channels.set(nextNumber, listener);
    return nextNumber++;
  },
  closeChannel: (channel) => void channels.delete(channel),
  receive({ id, channel, value, error }) {
    channels.get(channel)?.(value);
    const call = pending.get(id);
    pending.delete(id);
    if (error === undefined) call?.resolve(value);
    else call?.reject(error);
  },
};

// Half a surrogate pair is no UTF-8; the host could not read the call, and would never answer it.
function wellFormed(_key, value) {
  return typeof value === 'string' ? (value.toWellFormed?.() ?? value) : value;
}

const { label, run, assetOrigin, settings } = setup;
const host = { label, run, assetOrigin, settings, core };
for (const facility of [
  'autostart',
  'dialog',
  'fs',
  'global-shortcut',
  'log',
  'notification',
  'process',
  'shell',
  'store',
  'updater',
  'window-state',
]) {
  host[facility] = { call: (name, args) => core.call(`plugin:${facility}|${name}`, args) };
}
Object.defineProperty(window, 'glintpoint', { value: host });
