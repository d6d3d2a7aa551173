import { createLazyRoute } from '@tanstack/react-router';
import { CanvasPage } from '~/features/canvas/CanvasPage';

export const Route = createLazyRoute('/canvas')({ component: CanvasPage });
