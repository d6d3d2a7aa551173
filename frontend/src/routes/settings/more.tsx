import { createLazyRoute } from '@tanstack/react-router';

export const Route = createLazyRoute('/settings/more')({ component: () => null });
