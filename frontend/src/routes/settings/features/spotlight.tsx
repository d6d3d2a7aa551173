import { createLazyRoute } from '@tanstack/react-router';
import { SpotlightTab } from '~/features/tool-settings/SpotlightTab';

export const Route = createLazyRoute('/settings/features/spotlight')({ component: SpotlightTab });
