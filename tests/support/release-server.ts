import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import type { ServerResponse } from 'node:http';
import { createServer, type Server } from 'node:https';
import type { AddressInfo } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { run } from './processes';

export type Handler = (response: ServerResponse) => void;

export const send =
  (body: string | Buffer): Handler =>
  (response) =>
    response
      .writeHead(200, {
        'Content-Length': Buffer.byteLength(body),
        'Access-Control-Allow-Origin': '*',
      })
      .end(body);

export const redirect =
  (location: string): Handler =>
  (response) =>
    response.writeHead(302, { Location: location }).end();

/** The product's static host on loopback, with a certificate and signing keys of its own. */
export class ReleaseServer {
  /** By path; every other path is not found. */
  routes: Record<string, Handler> = {};
  readonly folder = mkdtempSync(join(tmpdir(), 'releases-'));
  /** For a system to trust. */
  readonly certificate = join(this.folder, 'certificate.pem');
  private server!: Server;
  host = '';

  static async start() {
    const self = new ReleaseServer();
    const key = join(self.folder, 'tls.key');
    await run('openssl', [
      ...'req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost'.split(' '),
      '-addext',
      'subjectAltName=DNS:localhost',
      '-keyout',
      key,
      '-out',
      self.certificate,
    ]);
    for (const signer of ['ours', 'stranger']) {
      await run('minisign', [
        '-G',
        '-W',
        '-p',
        join(self.folder, `${signer}.pub`),
        '-s',
        join(self.folder, signer),
      ]);
    }
    self.server = createServer(
      { key: readFileSync(key), cert: readFileSync(self.certificate) },
      (request, response) =>
        (self.routes[request.url!] ?? (() => response.writeHead(404).end()))(response),
    );
    await new Promise<void>((resolve) => self.server.listen(0, '127.0.0.1', resolve));
    self.host = `localhost:${(self.server.address() as AddressInfo).port}`;
    return self;
  }

  /** What the program "updatable" needs to update from here. */
  get env() {
    return {
      TEST_STATIC_HOST: this.host,
      TEST_UPDATER_PUBKEY: readFileSync(join(this.folder, 'ours.pub'), 'base64'),
    };
  }

  /** Offers `content` at /package, to both systems, and nothing else. */
  async publish(
    version: string,
    content: Buffer,
    { notes = '', signer = 'ours', url = `https://${this.host}/package` } = {},
  ) {
    const file = join(this.folder, 'package');
    writeFileSync(file, content);
    await run('minisign', ['-S', '-s', join(this.folder, signer), '-m', file]);
    const entry = { url, signature: readFileSync(`${file}.minisig`, 'base64') };
    const platforms = { 'linux-x86_64': entry, 'windows-x86_64': entry };
    this.routes = {
      '/releases/latest.json': send(
        JSON.stringify({ version, notes, pub_date: '2027-01-15T10:00:00Z', platforms }),
      ),
      '/package': send(content),
    };
  }

  stop() {
    this.server.close().closeAllConnections();
    rmSync(this.folder, { recursive: true, force: true });
  }
}
