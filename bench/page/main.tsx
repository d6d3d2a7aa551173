// The drawing SDK alone, with an empty drawing each time that its window is shown.
import { getAssetUrls } from '@tldraw/assets/selfHosted';
import { Tldraw } from '@tldraw/tldraw';
import '@tldraw/tldraw/tldraw.css';
import { createRoot } from 'react-dom/client';

const assetUrls = getAssetUrls();
const root = createRoot(document.getElementById('root')!);

document.addEventListener('visibilitychange', () =>
  root.render(
    !document.hidden && (
      <Tldraw
        hideUi
        assetUrls={assetUrls}
        onMount={(editor) => void editor.setCurrentTool('draw')}
      />
    ),
  ),
);
document.title = 'ready';
