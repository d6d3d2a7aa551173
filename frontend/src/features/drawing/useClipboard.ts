import { useEditor, useNativeClipboardEvents } from '@tldraw/tldraw';
import { useEffect } from 'react';
import { placeImages } from './images';

/** Copy, cut and paste from the keyboard. */
export function useClipboard() {
  const editor = useEditor();
  useNativeClipboardEvents();

  useEffect(() => {
    const onCopy = (event: ClipboardEvent) => {
      if (editor.getEditingShapeId() || editor.getSelectedShapeIds().length === 0) return;
      // WebKit's own copy would replace what the SDK writes to the clipboard.
      event.preventDefault();
      if (event.type === 'cut') editor.mark('cut');
    };
    // The SDK reads pasted files through "blob:" addresses, which pages may not fetch.
    const onPaste = (event: ClipboardEvent) => {
      const files = [...(event.clipboardData?.files ?? [])];
      if (editor.getEditingShapeId() || files.length === 0) return;
      event.stopPropagation();
      placeImages(editor, files).catch(console.error);
    };
    const listening = new AbortController();
    const beforeTheSdk = { capture: true, signal: listening.signal };
    window.addEventListener('copy', onCopy, beforeTheSdk);
    window.addEventListener('cut', onCopy, beforeTheSdk);
    window.addEventListener('paste', onPaste, beforeTheSdk);
    return () => listening.abort();
  }, [editor]);
}
