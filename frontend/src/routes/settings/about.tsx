import { createLazyRoute } from '@tanstack/react-router';
import { AboutPage } from '~/features/settings/AboutPage';

export const Route = createLazyRoute('/settings/about')({ component: AboutPage });
