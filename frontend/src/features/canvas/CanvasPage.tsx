import type { Editor } from '@tldraw/tldraw';
import { useAtomValue } from 'jotai';
import { useEffect, useRef } from 'react';
import { call } from '~/bridge/commands';
import { currentWindow } from '~/bridge/window';
import { cursorAtom } from '~/state/cursor';
import { toolbarAtom } from '~/state/toolbar';
import { canvasCursorVisibleAtom, canvasRightClickAtom } from '~/state/tools';
import { DrawingSurface } from '../drawing/DrawingSurface';
import { clearPage } from '../drawing/editing';
import { currentTool, exitCanvas, updateToolbar } from '../drawing/current-tool';
import { useEscape } from '../drawing/useEscape';
import { useToolHotkeys } from '../drawing/useToolHotkeys';
import styles from './CanvasPage.module.css';

declare global {
  interface Window {
    clearCanvas?: () => void;
  }
}

async function exitAndCollapse() {
  await exitCanvas();
  await call('set_toolbar_expanded', { expanded: false });
}

/** The tool is stored, so a run that ended in the middle of a drawing leaves one behind. */
async function dropToolOfLastRun() {
  const tool = currentTool();
  if (tool === null || (await currentWindow.isVisible())) return;
  if (currentTool() === tool) updateToolbar({ tool: null });
}

export function CanvasPage() {
  const { tool } = useAtomValue(toolbarAtom);
  const rightClickAction = useAtomValue(canvasRightClickAtom);
  const cursorVisible = useAtomValue(canvasCursorVisibleAtom);
  const hasSkin = useAtomValue(cursorAtom) !== null;
  const editor = useRef<Editor>();

  useEffect(() => {
    window.clearCanvas = exitCanvas;
    dropToolOfLastRun().catch(console.error);
  }, []);
  useEscape(exitAndCollapse);
  useToolHotkeys();

  const onRightClick = () => {
    if (rightClickAction === 'clear' && editor.current) clearPage(editor.current);
    if (rightClickAction === 'exit') void exitCanvas();
  };

  return (
    <div className={styles.page} data-hide-pointer={hasSkin && !cursorVisible}>
      {tool !== null && (
        <div onContextMenu={onRightClick}>
          <DrawingSurface onMount={(mounted) => (editor.current = mounted)} />
        </div>
      )}
    </div>
  );
}
