import { createLazyRoute } from '@tanstack/react-router';
import { SettingsShell } from '~/features/settings/SettingsShell';

export const Route = createLazyRoute('/settings')({ component: SettingsShell });
