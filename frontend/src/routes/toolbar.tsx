import { createLazyRoute } from '@tanstack/react-router';
import { ToolbarPage } from '~/features/toolbar/ToolbarPage';

export const Route = createLazyRoute('/toolbar')({ component: ToolbarPage });
