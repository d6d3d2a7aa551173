import { getAssetUrls } from '@tldraw/assets/selfHosted';
import {
  Tldraw,
  useEditor,
  type Editor,
  type TLStoreWithStatus,
  type TLUiOverrides,
} from '@tldraw/tldraw';
import '@tldraw/tldraw/tldraw.css';
import { useAtomValue } from 'jotai';
import { useEffect, useLayoutEffect } from 'react';
import { useHotkeys } from 'react-hotkeys-hook';
import { toolbarAtom } from '~/state/toolbar';
import styles from './DrawingSurface.module.css';
import { clearPage, deleteSelection, undo } from './editing';
import { followToolbar } from './follow-toolbar';
import { createImageAsset, imageTypes } from './images';
import { onPencilAction } from './pencil-channel';
import { useClipboard } from './useClipboard';
import { useImageInsertion } from './useImageInsertion';

interface Props {
  onMount: (editor: Editor) => void;
  /** Whether the image tool gives way to the select tool as soon as the file dialog opens. */
  selectsWhileAsking?: boolean;
  /**
   * Discards the drawing and its editor, and keeps the fonts. Mounting the surface anew would load
   * them again, which costs WebKit a megabyte each time.
   */
  idle?: boolean;
}

const assetUrls = getAssetUrls();
const withoutContextMenu: TLUiOverrides = { contextMenu: () => [] };
const noDrawing: TLStoreWithStatus = { status: 'loading' };

function setUp(editor: Editor) {
  editor.sideEffects.registerBeforeChangeHandler('camera', (_, next) => ({ ...next, x: 0, y: 0 }));
  editor.registerExternalAssetHandler('file', ({ file }) => createImageAsset(editor, file));
  // The SDK would go to the network for a preview of a pasted link.
  editor.registerExternalContentHandler('url', ({ url, point }) =>
    editor.putExternalContent({ type: 'text', text: url, point }),
  );
}

function Controls({ selectsWhileAsking }: { selectsWhileAsking: boolean }) {
  const editor = useEditor();
  const toolbar = useAtomValue(toolbarAtom);

  useLayoutEffect(() => followToolbar(editor, toolbar), [editor, toolbar]);
  useEffect(() => onPencilAction('undo', () => undo(editor)), [editor]);
  useEffect(() => onPencilAction('clear', () => clearPage(editor)), [editor]);
  useHotkeys(['backspace', 'delete'], () => deleteSelection(editor), [editor]);
  useImageInsertion(selectsWhileAsking);
  useClipboard();
  return null;
}

/** Fills its parent with an empty drawing that follows the floating toolbar. */
export function DrawingSurface({ onMount, selectsWhileAsking = false, idle = false }: Props) {
  return (
    <div className={styles.surface} hidden={idle}>
      <Tldraw
        {...(idle && { store: noDrawing })}
        hideUi
        assetUrls={assetUrls}
        overrides={withoutContextMenu}
        acceptedImageMimeTypes={imageTypes}
        acceptedVideoMimeTypes={[]}
        maxAssetSize={Infinity}
        onMount={(editor) => {
          setUp(editor);
          onMount(editor);
        }}
      >
        <Controls selectsWhileAsking={selectsWhileAsking} />
      </Tldraw>
    </div>
  );
}
