export type PencilAction = 'undo' | 'clear' | 'image';

const channel = new BroadcastChannel('pencil-channel');

/** Asks the drawing surfaces of the other windows for a one-shot action. */
export const postPencilAction = (name: PencilAction) => channel.postMessage({ name });

/** Gives the function that stops listening. */
export function onPencilAction(name: PencilAction, act: () => void) {
  const listener = (event: MessageEvent<{ name?: string } | null>) => {
    if (event.data?.name === name) act();
  };
  channel.addEventListener('message', listener);
  return () => channel.removeEventListener('message', listener);
}
