import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { AppRoot } from './AppRoot';
import './theme/global.css';

// Every window loads this module: a library that only some pages need belongs in their modules.

createRoot(document.getElementById('root')!).render(
  <StrictMode>
    <AppRoot />
  </StrictMode>,
);

document.addEventListener('contextmenu', (event) => event.preventDefault());
