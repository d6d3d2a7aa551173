import { describe, expect, it } from 'vitest';
import {
  alertOffset,
  choose,
  CountdownState,
  displayText,
  secondsOf,
  tick,
  toggle,
  untilNextTick,
} from './timer';

const { pending, started, paused, ended } = CountdownState;

const startedAtZero = (text: string) => toggle(choose(text), 0);

describe('the time', () => {
  it.each([
    ['00:03:00', 180, '03:00'],
    ['0:0:8', 8, '00:08'],
    ['00:59:59', 3599, '59:59'],
    ['01:00:00', 3600, '01:00:00'],
    ['23:59:59', 86_399, '23:59:59'],
  ])('%s is %i seconds, shown as %s', (text, seconds, shown) => {
    expect(secondsOf(text)).toBe(seconds);
    expect(displayText(seconds)).toBe(shown);
  });

  it.each(['', '00:00:00', '00:03', '00:03:', '24:00:00', '00:60:00'])(
    '"%s" cannot start',
    (text) => {
      expect(startedAtZero(text)).toMatchObject({ state: pending, remaining: 0 });
    },
  );
});

describe('the timer', () => {
  it('keeps true time however late its ticks come', () => {
    const late = tick(startedAtZero('00:10:00'), 61_300);
    expect(late).toMatchObject({ state: started, remaining: 539 });
    expect(untilNextTick(late, 61_300)).toBe(700);
    expect(tick(late, 599_999)).toMatchObject({ state: started, remaining: 1 });
    expect(tick(late, 3_600_000)).toMatchObject({ state: ended, remaining: 0 });
  });

  it('stands still while paused, and resumes with a whole second', () => {
    const halted = toggle(startedAtZero('00:00:10'), 2900);
    expect(tick(halted, 50_000)).toMatchObject({ state: paused, remaining: 8 });
    const resumed = toggle(halted, 50_000);
    expect(untilNextTick(resumed, 50_000)).toBe(1000);
    expect(tick(resumed, 58_000).state).toBe(ended);
  });

  it('stays ended', () => {
    const over = tick(startedAtZero('00:00:01'), 1000);
    expect(toggle(over, 2000).state).toBe(ended);
  });

  it.each([
    [
      'on the tick from 4 to 3',
      '00:00:05',
      [1000, 2000, 3000, 4000, 5000],
      [null, 0, null, null, null],
    ],
    ['never for three seconds', '00:00:03', [1000, 2000, 3000], [null, null, null]],
    ['in step with the end after a late tick', '00:00:10', [8500, 9000], [1.5, null]],
  ])('alerts %s', (_, text, times, expected) => {
    let timer = startedAtZero(text);
    const offsets = times.map((now) => {
      const before = timer;
      timer = tick(timer, now);
      return alertOffset(before, timer, now);
    });
    expect(offsets).toEqual(expected);
  });
});
