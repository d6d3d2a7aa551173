import { createLazyRoute } from '@tanstack/react-router';
import { HotkeyConflictPage } from '~/features/hotkeys/HotkeyConflictPage';

export const Route = createLazyRoute('/hotkey_conflict')({ component: HotkeyConflictPage });
