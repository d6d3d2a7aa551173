import { createLazyRoute } from '@tanstack/react-router';
import { ToolTabs } from '~/features/tool-settings/ToolTabs';

export const Route = createLazyRoute('/settings/features')({ component: ToolTabs });
