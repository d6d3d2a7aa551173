import { createLazyRoute } from '@tanstack/react-router';
import { CountdownPage } from '~/features/countdown/CountdownPage';

export const Route = createLazyRoute('/countdown')({ component: CountdownPage });
