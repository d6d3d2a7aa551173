import { createLazyRoute } from '@tanstack/react-router';
import { WhiteboardTab } from '~/features/tool-settings/WhiteboardTab';

export const Route = createLazyRoute('/settings/features/whiteboard')({ component: WhiteboardTab });
