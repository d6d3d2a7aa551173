import { latestWins } from '~/util/latest-wins';
import { settingsFile } from './settings-file';

// The screen zoom reads this file each time it opens.
const file = settingsFile('screenzoom.json');

export const setScreenZoomScale = latestWins((scale: number) => file.setAndSave('scale', scale));

export const setScreenZoomSmooth = latestWins((smooth: boolean) =>
  file.setAndSave('smooth', smooth),
);
