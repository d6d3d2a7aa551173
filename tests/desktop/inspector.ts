import { once } from 'node:events';

interface Reply {
  result?: {
    result: { value?: string; objectId?: string; description?: string };
    wasThrown?: boolean;
  };
  error?: { message: string };
}

/** The connection to one WebKit view through the program's inspector server. */
export class Inspector {
  private readonly waiting = new Map<number, (reply: Reply) => void>();
  private nextId = 1;
  private target = '';

  private constructor(private readonly socket: WebSocket) {}

  /** The address of each view's page, with that of its socket. */
  static async views(port: number) {
    const listing = await (await fetch(`http://127.0.0.1:${port}/`)).text();
    return Array.from(
      listing.matchAll(/"targeturl">(.*?)<.*?(\/socket\/[\w/]+)/gs),
      ([, page = '', path]) => ({
        page,
        socket: `ws://127.0.0.1:${port}${path}`,
      }),
    );
  }

  static connect(address: string) {
    const inspector = new Inspector(new WebSocket(address));
    return new Promise<Inspector>((resolve, reject) => {
      inspector.socket.onmessage = ({ data }) => {
        inspector.receive(data);
        if (inspector.target) resolve(inspector);
      };
      void once(inspector.socket, 'close').then(() => {
        reject(new Error('the view has gone'));
        inspector.abandon();
      });
    });
  }

  close() {
    this.socket.close();
  }

  async evaluate(expression: string): Promise<unknown> {
    const promise = await this.send('Runtime.evaluate', {
      expression: `(async () => JSON.stringify({ value: await (${expression}) }))()
        .catch((error) => JSON.stringify({ error: String(error) }))`,
    });
    const settled = await this.send('Runtime.awaitPromise', {
      promiseObjectId: promise.objectId,
      returnByValue: true,
    });
    const { value, error } = JSON.parse(settled.value!);
    if (error !== undefined) throw new Error(error);
    return value;
  }

  private async send(method: string, params: object) {
    if (this.socket.readyState !== WebSocket.OPEN) throw new Error('the view has gone');
    const id = this.nextId++;
    const message = JSON.stringify({ id, method, params });
    const reply = new Promise<Reply>((resolve) => this.waiting.set(id, resolve));
    this.socket.send(
      JSON.stringify({
        id,
        method: 'Target.sendMessageToTarget',
        params: { targetId: this.target, message },
      }),
    );
    const { result, error } = await reply;
    if (!result || result.wasThrown) throw new Error(error?.message ?? result?.result.description);
    return result.result;
  }

  private receive(text: string) {
    const { id, method, params, error } = JSON.parse(text);
    if (error) {
      this.waiting.get(id)?.({ error });
    } else if (method === 'Target.targetCreated' && params.targetInfo.type === 'page') {
      this.target = params.targetInfo.targetId;
    } else if (method === 'Target.targetDestroyed' && params.targetId === this.target) {
      this.abandon();
    } else if (method === 'Target.dispatchMessageFromTarget') {
      const reply = JSON.parse(params.message);
      this.waiting.get(reply.id)?.(reply);
      this.waiting.delete(reply.id);
    }
  }

  private abandon() {
    for (const resolve of this.waiting.values())
      resolve({ error: { message: 'the view has gone' } });
    this.waiting.clear();
  }
}
