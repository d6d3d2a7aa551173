export type Arguments = Record<string, unknown>;

/** What the host puts into every page before the page's own scripts run. */
export interface Host {
  /** The label of the window that shows this page. */
  label: string;
  /** A text that is the same in every page until the program ends. */
  run: string;
  /** The origin under which local files are served. */
  assetOrigin: string;
  /** Build settings; a setting that the build left unset is the empty text. */
  settings: { staticHost: string; supportAddress: string };
  core: {
    call(command: string, args?: Arguments): Promise<unknown>;
    /** Gives a number that a call may carry, so that the native side can send messages back. */
    openChannel(listener: (message: never) => void): number;
    closeChannel(channel: number): void;
  };
}

declare global {
  interface Window {
    glintpoint: Host;
  }
}

export const host = (): Host => window.glintpoint;

/** Calls one operation of one of the host's facilities. It fails with the host's error text. */
export function operation<Result = void>(facility: string, name: string, args?: Arguments) {
  return host().core.call(`plugin:${facility}|${name}`, args) as Promise<Result>;
}
