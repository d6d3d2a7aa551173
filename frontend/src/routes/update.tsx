import { createLazyRoute } from '@tanstack/react-router';
import { UpdatePage } from '~/features/update/UpdatePage';

export const Route = createLazyRoute('/update')({ component: UpdatePage });
