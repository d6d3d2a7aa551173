export const CountdownState = { pending: 0, started: 1, paused: 2, ended: 3 } as const;
export type CountdownState = (typeof CountdownState)[keyof typeof CountdownState];

const { pending, started, paused, ended } = CountdownState;

export interface Timer {
  state: CountdownState;
  /** The chosen time as the user wrote it. */
  text: string;
  /** Whole seconds. */
  remaining: number;
  /** While started: when it ends, in milliseconds. Ticks come late in a minimised window. */
  deadline: number;
}

/** HH:MM:SS up to 23:59:59; any other text counts as no time. */
export function secondsOf(text: string) {
  const match = /^([01]?\d|2[0-3]):([0-5]?\d):([0-5]?\d)$/.exec(text.trim());
  return match ? match.slice(1).reduce((total, part) => total * 60 + Number(part), 0) : 0;
}

export const timeText = (seconds: number) => new Date(seconds * 1000).toISOString().slice(11, 19);

export const displayText = (seconds: number) => timeText(seconds).slice(seconds < 3600 ? 3 : 0);

export const choose = (text: string): Timer => ({
  state: pending,
  text,
  remaining: secondsOf(text),
  deadline: 0,
});

export const reset = () => choose('00:03:00');

export function tick(timer: Timer, now: number): Timer {
  if (timer.state !== started) return timer;
  const remaining = Math.max(0, Math.ceil((timer.deadline - now) / 1000));
  return { ...timer, remaining, state: remaining === 0 ? ended : started };
}

/** Starts, pauses or resumes. */
export function toggle(timer: Timer, now: number): Timer {
  const current = tick(timer, now);
  if (current.remaining === 0) return current;
  if (current.state === started) return { ...current, state: paused };
  return { ...current, state: started, deadline: now + current.remaining * 1000 };
}

/** Milliseconds until the display changes. */
export const untilNextTick = ({ deadline, remaining }: Timer, now: number) =>
  Math.ceil(deadline - (remaining - 1) * 1000 - now);

/** The alert's three beats are the last three seconds. */
const alertLead = 3;

/** When the alert falls due between two ticks: how many seconds of it have gone by. */
export function alertOffset(before: Timer, after: Timer, now: number) {
  const isDue =
    before.state === started && before.remaining > alertLead && after.remaining <= alertLead;
  return isDue ? Math.max(0, alertLead - (before.deadline - now) / 1000) : null;
}
