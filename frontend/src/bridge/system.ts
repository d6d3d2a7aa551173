import { operation } from './host';

export const appVersion = () => operation<string>('app', 'version');

export const restart = () => operation('process', 'restart');

/** Hands a web, mail or telephone link to the system; anything else is refused. */
export const openLink = (path: string) => operation('shell', 'open', { path });

export const autostart = {
  isEnabled: () => operation<boolean>('autostart', 'is_enabled'),
  enable: () => operation('autostart', 'enable'),
  disable: () => operation('autostart', 'disable'),
};

export const notifications = {
  isPermissionGranted: () => operation<boolean>('notification', 'is_permission_granted'),
  show: (title: string, body: string) => operation('notification', 'notify', { title, body }),
};
