import { createRouter, RouterProvider } from '@tanstack/react-router';
import { useLanguageSync } from './i18n/useLanguageSync';
import { routeTree } from './routes/tree';

const router = createRouter({ routeTree });

declare module '@tanstack/react-router' {
  interface Register {
    router: typeof router;
  }
}

export function AppRoot() {
  useLanguageSync();
  return <RouterProvider router={router} />;
}
