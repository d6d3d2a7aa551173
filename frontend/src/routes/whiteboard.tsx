import { createLazyRoute } from '@tanstack/react-router';
import { WhiteboardPage } from '~/features/whiteboard/WhiteboardPage';

export const Route = createLazyRoute('/whiteboard')({ component: WhiteboardPage });
