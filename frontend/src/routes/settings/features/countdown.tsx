import { createLazyRoute } from '@tanstack/react-router';
import { CountdownTab } from '~/features/tool-settings/CountdownTab';

export const Route = createLazyRoute('/settings/features/countdown')({ component: CountdownTab });
