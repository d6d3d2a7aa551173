import { host, operation } from './host';

function toBase64(bytes: Uint8Array): string {
  const chunkSize = 0x8000; // Stays below the engines' limit on the number of arguments.
  let text = '';
  for (let start = 0; start < bytes.length; start += chunkSize) {
    text += String.fromCharCode(...bytes.subarray(start, start + chunkSize));
  }
  return btoa(text);
}

function fromBase64(encoded: string): Uint8Array<ArrayBuffer> {
  const text = atob(encoded);
  const bytes = new Uint8Array(text.length);
  for (let index = 0; index < text.length; index++) bytes[index] = text.charCodeAt(index);
  return bytes;
}

export const exists = (path: string) => operation<boolean>('fs', 'exists', { path });

/**
 * Creates the folder with its parents, and an existing folder is no error. Without `recursive`, the
 * parent must be there and the folder must not: it fails rather than share a folder with its owner.
 */
export const createFolder = (path: string, { recursive = true } = {}) =>
  operation('fs', 'mkdir', { path, recursive });

export const remove = (path: string, { recursive = false } = {}) =>
  operation('fs', 'remove', { path, recursive });

export const copyFile = (from: string, to: string) => operation('fs', 'copy_file', { from, to });

export const readTextFile = (path: string) => operation<string>('fs', 'read_text_file', { path });

export const writeTextFile = (path: string, text: string) =>
  operation('fs', 'write_text_file', { path, text });

export const readFile = async (path: string) =>
  fromBase64(await operation<string>('fs', 'read_file', { path }));

export const writeFile = (path: string, bytes: Uint8Array) =>
  operation('fs', 'write_file', { path, base64: toBase64(bytes) });

/** An address under which a page may show or fetch a local file. */
export const localFileUrl = (path: string) => `${host().assetOrigin}/${encodeURIComponent(path)}`;
