import { createLazyRoute } from '@tanstack/react-router';
import { MagnifierTab } from '~/features/tool-settings/MagnifierTab';

export const Route = createLazyRoute('/settings/features/magnifier')({ component: MagnifierTab });
