export interface Target {
  text: string;
  isMet: (ours: number, floor: number) => boolean;
}

export interface Figure {
  name: string;
  unit: string;
  ours: number;
  /** What a bare program gives in the same run. */
  floor: number;
  target: Target;
}

export const atMost = (limit: number): Target => ({
  text: `≤ ${limit}`,
  isMet: (ours) => ours <= limit,
});

export const atMostTimesFloor = (factor: number): Target => ({
  text: factor === 1 ? '≤ floor' : `≤ ${factor} × floor`,
  isMet: (ours, floor) => ours <= factor * floor,
});

export const atLeastTimesFloor = (factor: number): Target => ({
  text: `≥ ${factor} × floor`,
  isMet: (ours, floor) => ours >= factor * floor,
});

export const both = (one: Target, other: Target): Target => ({
  text: `${one.text}, ${other.text}`,
  isMet: (ours, floor) => one.isMet(ours, floor) && other.isMet(ours, floor),
});

export const percentile = (values: number[], percent: number) =>
  values.toSorted((a, b) => a - b)[Math.ceil((values.length * percent) / 100) - 1]!;

export const median = (values: number[]) => percentile(values, 50);

export function table(figures: Figure[]) {
  const short = (value: number) => (value < 100 ? Number(value.toPrecision(3)) : Math.round(value));
  const rows = figures.map(({ name, unit, ours, floor, target }) => [
    name,
    `${short(ours)} ${unit}`.trim(),
    `${short(floor)} ${unit}`.trim(),
    target.text,
    target.isMet(ours, floor) ? 'yes' : '**no**',
  ]);
  const head = ['Figure', 'GlintPoint', 'Floor', 'Target', 'Met'];
  return [head, ['---', '--:', '--:', '---', '---'], ...rows]
    .map((cells) => `| ${cells.join(' | ')} |`)
    .join('\n');
}
