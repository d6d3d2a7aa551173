import { createLazyRoute } from '@tanstack/react-router';
import { MouseSkinPage } from '~/features/mouse-skin/MouseSkinPage';

export const Route = createLazyRoute('/settings/mouseskin')({ component: MouseSkinPage });
