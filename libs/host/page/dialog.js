window.alert = (message = '') => void host.dialog.call('message', { message: String(message) });
window.confirm = (message = '') => host.dialog.call('confirm', { message: String(message) });
