import cartesianDouble from '@artwork/whiteboard/cartesian-double.svg?inline';
import cartesianSingle from '@artwork/whiteboard/cartesian-single.svg?inline';
import type { CSSProperties } from 'react';
import type { TextKey } from '~/i18n';

export interface Background {
  id: string;
  label: TextKey;
  color: string;
  /** Centred on the board, and as wide as this share of it. */
  picture?: { source: string; share: number };
}

export const defaultBackground: Background = {
  id: 'solid_white',
  label: 'whiteboard.bgSolidWhite',
  color: '#ffffff',
};

export const backgrounds: Background[] = [
  { id: 'solid_black', label: 'whiteboard.bgSolidBlack', color: '#000000' },
  defaultBackground,
  { id: 'solid_grey', label: 'whiteboard.bgSolidGrey', color: '#d0d0d0' },
  { id: 'solid_dark_green', label: 'whiteboard.bgSolidDarkGreen', color: '#1b4d3e' },
  {
    id: 'pattern_cartesian_single',
    label: 'whiteboard.bgCartesianSingle',
    color: '#ffffff',
    picture: { source: cartesianSingle, share: 0.72 },
  },
  {
    id: 'pattern_cartesian_double',
    label: 'whiteboard.bgCartesianDouble',
    color: '#ffffff',
    picture: { source: cartesianDouble, share: 0.86 },
  },
];

export const backgroundOf = (id: string) =>
  backgrounds.find((background) => background.id === id) ?? defaultBackground;

export const backgroundStyle = ({ color, picture }: Background): CSSProperties => ({
  backgroundColor: color,
  backgroundImage: picture ? `url("${picture.source}")` : 'none',
  backgroundSize: picture ? `${picture.share * 100}% auto` : 'auto',
  backgroundPosition: 'center',
  backgroundRepeat: 'no-repeat',
});
