import { createLazyRoute } from '@tanstack/react-router';
import { GeneralPage } from '~/features/settings/GeneralPage';

export const Route = createLazyRoute('/settings/basic')({ component: GeneralPage });
