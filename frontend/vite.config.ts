import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig, type Plugin } from 'vite';

const path = (relative: string) => fileURLToPath(new URL(relative, import.meta.url));

/**
 * A translation table sets up the one shared i18next again, which leaves a page blank when it is
 * replaced in place; a page whose table has changed is loaded again instead.
 */
const reloadOnTranslation: Plugin = {
  name: 'reload-on-translation',
  handleHotUpdate({ file, server }) {
    if (!file.startsWith(path('src/i18n/'))) return;
    server.ws.send({ type: 'full-reload' });
    return [];
  },
};

export default defineConfig({
  root: path('.'),
  publicDir: path('../build/assets/public'),
  cacheDir: path('../build/assets/vite-cache'),
  plugins: [react(), reloadOnTranslation],
  resolve: { alias: { '~': path('src'), '@artwork': path('../build/assets/artwork') } },
  server: { port: 1420, strictPort: true },
  build: {
    outDir: path('../build/assets/dist'),
    emptyOutDir: true,
    reportCompressedSize: false,
    // The pages come out of the program's own memory, so a large module costs no download.
    chunkSizeWarningLimit: 2000,
  },
});
