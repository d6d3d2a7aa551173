import { useAtomValue } from 'jotai';
import { useEffect, useState } from 'react';
import { countdownAudioAtom } from '~/state/tools';
import { loadAlert, playAlert } from './alert';
import { alertOffset, choose, CountdownState, reset, tick, toggle, untilNextTick } from './timer';

const clock = () => Math.round(performance.now());

export function useTimer() {
  const [timer, setTimer] = useState(reset);
  const hasAlert = useAtomValue(countdownAudioAtom);

  useEffect(() => {
    if (hasAlert) loadAlert().catch(console.error);
  }, [hasAlert]);

  useEffect(() => {
    if (timer.state !== CountdownState.started) return;
    const onTick = () => {
      const now = clock();
      const next = tick(timer, now);
      const offset = alertOffset(timer, next, now);
      if (hasAlert && offset !== null) playAlert(offset).catch(console.error);
      setTimer((current) => tick(current, now));
    };
    const timeout = setTimeout(onTick, untilNextTick(timer, clock()));
    return () => clearTimeout(timeout);
  }, [timer, hasAlert]);

  return {
    ...timer,
    choose: (text: string) => setTimer(choose(text)),
    toggle: () => setTimer((current) => toggle(current, clock())),
    reset: () => setTimer(reset()),
  };
}

export type TimerControl = ReturnType<typeof useTimer>;
