import { iconTable } from './icon-table';

export type NavigationIconName =
  'basic' | 'mouseskin' | 'features' | 'floatingball' | 'hotkey' | 'about';

/** The settings sidebar's images as data URIs, rendered at twice the 24 pixels they are shown at. */
export const navigationIcons = iconTable<NavigationIconName, 'inactive' | 'active'>(
  import.meta.glob<string>('@artwork/navigation/*.webp', {
    eager: true,
    query: '?inline',
    import: 'default',
  }),
);
