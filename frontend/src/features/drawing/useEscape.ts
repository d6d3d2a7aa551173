import { useEffect } from 'react';

export const isInTextField = ({ target }: Event) =>
  target instanceof HTMLTextAreaElement || target instanceof HTMLInputElement;

/**
 * Escape can discard a drawing, so a press that has served something else, such as leaving a text,
 * does not count while it is held. The event's own `repeat` is no help: WebKit also sets it on a new
 * press when the window was hidden before the last release.
 */
export function useEscape(act: () => Promise<unknown>) {
  useEffect(() => {
    const listening = new AbortController();
    const { signal } = listening;
    let firstPress: KeyboardEvent | undefined;

    const notePress = (event: KeyboardEvent) => {
      if (event.key === 'Escape' && (!event.repeat || !firstPress)) firstPress = event;
    };
    const onKeyDown = (event: KeyboardEvent) => {
      if (event !== firstPress || isInTextField(event)) return;
      firstPress = undefined;
      // WebKit hands an unused key back to its window; if that has gone, it drops the next one.
      event.preventDefault();
      act().catch(console.error);
    };
    window.addEventListener('keydown', notePress, { capture: true, signal });
    window.addEventListener('keydown', onKeyDown, { signal });
    window.addEventListener('blur', () => (firstPress = undefined), { signal });
    return () => listening.abort();
  }, [act]);
}
