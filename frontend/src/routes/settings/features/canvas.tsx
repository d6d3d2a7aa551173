import { createLazyRoute } from '@tanstack/react-router';
import { CanvasTab } from '~/features/tool-settings/CanvasTab';

export const Route = createLazyRoute('/settings/features/canvas')({ component: CanvasTab });
