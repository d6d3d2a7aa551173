import { createLazyRoute } from '@tanstack/react-router';
import { ScreenZoomTab } from '~/features/tool-settings/ScreenZoomTab';

export const Route = createLazyRoute('/settings/features/screenshot')({ component: ScreenZoomTab });
