import { drawing } from './drawing';
import { table, type Figure } from './figure';
import { rounds } from './rounds';
import { skin } from './skin';
import { tools } from './tools';
import { whole } from './whole';

const groups: Record<string, () => Promise<Figure[]>> = { skin, drawing, tools, whole, rounds };

const chosen = process.argv.length > 2 ? process.argv.slice(2) : Object.keys(groups);
if (!chosen.every((name) => Object.hasOwn(groups, name))) {
  console.error(`Usage: scripts/bench [${Object.keys(groups).join('|')}]...`);
  process.exit(2);
}

const figures: Figure[] = [];
for (const name of chosen) {
  console.error(`Measuring: ${name}`);
  try {
    figures.push(...(await groups[name]!()));
  } catch (error) {
    console.error(error);
    process.exitCode = 1;
  }
}
console.log(table(figures));
