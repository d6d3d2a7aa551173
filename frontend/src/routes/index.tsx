import { createLazyRoute } from '@tanstack/react-router';

export const Route = createLazyRoute('/')({ component: () => <div>Hello</div> });
