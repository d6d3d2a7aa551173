import { useEditor, type Editor } from '@tldraw/tldraw';
import { atom, getDefaultStore, useAtom, useAtomValue } from 'jotai';
import { useEffect } from 'react';
import { currentWindow } from '~/bridge/window';
import { toolbarAtom } from '~/state/toolbar';
import { insertImage } from './images';
import { onPencilAction } from './pencil-channel';
import { currentTool, updateToolbar } from './current-tool';
import { isEditorTool } from './follow-toolbar';

// The hotkey's message can arrive while the editor is still being set up, so it is kept until then.
const imageRequestedAtom = atom(false);
onPencilAction('image', () => getDefaultStore().set(imageRequestedAtom, true));

let isInserting = false;

/** Answers the image tool and the image hotkey, on the one surface that is on screen. */
export function useImageInsertion(selectsWhileAsking: boolean) {
  const editor = useEditor();
  const [isRequested, setRequested] = useAtom(imageRequestedAtom);
  const isWanted = useAtomValue(toolbarAtom).tool === 'image' || isRequested;

  useEffect(() => {
    if (!isWanted) return;
    setRequested(false);
    if (isInserting) return;
    isInserting = true;
    const insert = async () => {
      if (!(await currentWindow.isVisible())) return;
      if (selectsWhileAsking) selectAfterImage();
      await insertImage(editor).then(selectAfterImage, (error: unknown) => {
        keepEditorTool(editor);
        throw error;
      });
    };
    insert()
      .catch(console.error)
      .finally(() => (isInserting = false));
  }, [editor, isWanted, selectsWhileAsking, setRequested]);
}

/**
 * A file that cannot be read leaves the tool as it was: the toolbar shows again the tool that the
 * surface has kept, so that the image can be chosen once more.
 */
function keepEditorTool(editor: Editor) {
  const kept = editor.getCurrentToolId();
  if (currentTool() === 'image' && isEditorTool(kept)) updateToolbar({ tool: kept });
}

/** Leaves the tool alone when the drawing has ended while the dialog was open. */
function selectAfterImage() {
  if (currentTool() !== null) updateToolbar({ tool: 'select' });
}
