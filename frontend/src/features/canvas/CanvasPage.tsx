import type { Editor } from '@tldraw/tldraw';
import { useAtomValue } from 'jotai';
import { useEffect, useRef } from 'react';
import { call } from '~/bridge/commands';
import { cursorAtom } from '~/state/cursor';
import { toolbarAtom } from '~/state/toolbar';
import { canvasCursorVisibleAtom, canvasRightClickAtom } from '~/state/tools';
import { DrawingSurface } from '../drawing/DrawingSurface';
import { clearPage } from '../drawing/editing';
import { exitCanvas } from '../drawing/current-tool';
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

export function CanvasPage() {
  const { tool } = useAtomValue(toolbarAtom);
  const rightClickAction = useAtomValue(canvasRightClickAtom);
  const cursorVisible = useAtomValue(canvasCursorVisibleAtom);
  const hasSkin = useAtomValue(cursorAtom) !== null;
  const editor = useRef<Editor>();

  useEffect(() => {
    window.clearCanvas = exitCanvas;
  }, []);
  useEscape(exitAndCollapse);
  useToolHotkeys();

  const onRightClick = () => {
    if (rightClickAction === 'clear' && editor.current) clearPage(editor.current);
    if (rightClickAction === 'exit') void exitCanvas();
  };

  return (
    <div className={styles.page} data-hide-pointer={hasSkin && !cursorVisible}>
      <div onContextMenu={onRightClick}>
        <DrawingSurface idle={tool === null} onMount={(mounted) => (editor.current = mounted)} />
      </div>
    </div>
  );
}
