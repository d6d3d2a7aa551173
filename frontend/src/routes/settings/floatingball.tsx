import { createLazyRoute } from '@tanstack/react-router';
import { FloatingBallPage } from '~/features/floating-ball/FloatingBallPage';

export const Route = createLazyRoute('/settings/floatingball')({ component: FloatingBallPage });
