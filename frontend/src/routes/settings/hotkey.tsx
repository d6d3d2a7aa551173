import { createLazyRoute } from '@tanstack/react-router';
import { HotkeyPage } from '~/features/hotkeys/HotkeyPage';

export const Route = createLazyRoute('/settings/hotkey')({ component: HotkeyPage });
