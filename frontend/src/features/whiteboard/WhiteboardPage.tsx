import type { Editor } from '@tldraw/tldraw';
import { useAtomValue } from 'jotai';
import { useEffect, useState, type CSSProperties } from 'react';
import { call } from '~/bridge/commands';
import { currentWindow } from '~/bridge/window';
import {
  whiteboardBackgroundAtom,
  whiteboardRightClickAtom,
  whiteboardThemeAtom,
} from '~/state/tools';
import { darkTheme, FluentProvider, lightTheme } from '~/theme/pellow';
import { exitWhiteboard, updateToolbar } from '../drawing/current-tool';
import { DrawingSurface } from '../drawing/DrawingSurface';
import { clearPage } from '../drawing/editing';
import { useEscape } from '../drawing/useEscape';
import { useToolHotkeys } from '../drawing/useToolHotkeys';
import { ResizeHandles } from '../window-controls/ResizeHandles';
import { backgroundOf, backgroundStyle, type Background } from './backgrounds';
import { foregroundOn } from './foreground';
import { PageSwitcher } from './PageSwitcher';
import { TitleBar } from './TitleBar';
import styles from './WhiteboardPage.module.css';

async function lockAspectFor({ picture }: Background) {
  const locked = picture !== undefined;
  await call('set_whiteboard_aspect_lock', { locked });
  if (locked) await call('whiteboard_snap_to_aspect_16_9');
}

async function onEscape() {
  if (await currentWindow.isFullscreen()) await exitWhiteboard();
  else updateToolbar({ tool: 'select' });
}

export function WhiteboardPage() {
  const background = backgroundOf(useAtomValue(whiteboardBackgroundAtom));
  const rightClickAction = useAtomValue(whiteboardRightClickAtom);
  const isDark = useAtomValue(whiteboardThemeAtom) === 'dark';
  const [editor, setEditor] = useState<Editor>();

  useEffect(() => void lockAspectFor(background).catch(console.error), [background]);
  useEscape(onEscape);
  useToolHotkeys();

  const onMount = (mounted: Editor) => {
    // Neither the wheel nor a pinch moves or zooms the board.
    mounted.updateInstanceState({ canMoveCamera: false });
    setEditor(mounted);
  };
  const onRightClick = () => {
    if (rightClickAction === 'clear' && editor) clearPage(editor);
    if (rightClickAction === 'exit') void exitWhiteboard();
  };

  const { normal, muted } = foregroundOn(background.color);
  const colors = { background: background.color, '--muted': muted, color: normal } as CSSProperties;

  return (
    <FluentProvider theme={isDark ? darkTheme : lightTheme}>
      <div className={styles.page} style={colors} onContextMenu={onRightClick}>
        <ResizeHandles />
        <TitleBar editor={editor} />
        <main className={styles.stage} style={backgroundStyle(background)}>
          <DrawingSurface onMount={onMount} selectsWhileAsking />
          {editor && <PageSwitcher editor={editor} />}
        </main>
      </div>
    </FluentProvider>
  );
}
