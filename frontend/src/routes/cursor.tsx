import { createLazyRoute } from '@tanstack/react-router';

export const Route = createLazyRoute('/cursor')({ component: () => <div /> });
