import { createContext } from 'react';
import type { ToolbarDirection } from '~/state/toolbar';

export const DirectionContext = createContext<ToolbarDirection>('horizontal');
