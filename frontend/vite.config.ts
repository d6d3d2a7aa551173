import { fileURLToPath } from 'node:url';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vite';

const path = (relative: string) => fileURLToPath(new URL(relative, import.meta.url));

export default defineConfig({
  root: path('.'),
  publicDir: path('../build/assets/public'),
  cacheDir: path('../build/assets/vite-cache'),
  plugins: [react()],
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
