import { skinSize, skinTable } from '../../../resources/skins/table';

/** The thumbnails are page assets; the images lie encrypted in the folder "resources". */
export const builtinSkins = skinTable.map((skin) => ({
  ...skin,
  size: skinSize,
  normal: `/skins/${skin.id}.webp`,
  left: `/skins/${skin.id}_left.webp`,
  right: `/skins/${skin.id}_right.webp`,
  thumbnail: `/skins/${skin.id}_thumbnail.webp`,
}));
