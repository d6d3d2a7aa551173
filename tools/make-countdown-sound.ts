// Synthesises the countdown's sound: three beats a second apart, then a chime for the end.
// Usage: make-countdown-sound <MP3 file to write>
import { execFileSync } from 'node:child_process';

const [output] = process.argv.slice(2);
if (!output) throw new Error('usage: make-countdown-sound <output>');

const rate = 44_100;
const seconds = 5.4;

const beats = [0, 1, 2].map((start) => ({ start, hertz: 784, decay: 11, level: 0.5 }));
const chime = [1046.5, 1318.5, 1568, 2093].map((hertz, index) => ({
  start: 3 + index * 0.07,
  hertz,
  decay: 2.4,
  level: 0.2,
}));

function sampleAt(time: number) {
  let sum = 0;
  for (const { start, hertz, decay, level } of [...beats, ...chime]) {
    const age = time - start;
    if (age < 0) continue;
    const envelope = Math.min(age / 0.004, 1) * Math.exp(-decay * age);
    const phase = 2 * Math.PI * hertz * age;
    sum += level * envelope * (Math.sin(phase) + 0.25 * Math.exp(-8 * age) * Math.sin(2 * phase));
  }
  return sum * Math.min((seconds - time) / 0.3, 1);
}

const samples = Int16Array.from(
  { length: rate * seconds },
  (_, index) => sampleAt(index / rate) * 32_767,
);
execFileSync(
  'lame',
  ['--quiet', '-r', '-s', String(rate / 1000), '-m', 'm', '-b', '96', '-', output],
  { input: samples, stdio: 'pipe' },
);
