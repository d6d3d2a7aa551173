import { useAtomValue } from 'jotai';
import { useEffect } from 'react';
import { currentWindow, dragRegion } from '~/bridge/window';
import { toolbarAtom, toolbarLayoutAtom } from '~/state/toolbar';
import { FluentProvider, lightTheme } from '~/theme/pellow';
import { DirectionContext } from './direction';
import { FloatingButton } from './FloatingButton';
import { installSwitchTool } from './switch-tool';
import styles from './ToolbarPage.module.css';
import { ToolPanel } from './ToolPanel';
import { useToolbarWindow } from './useToolbarWindow';

const seeThrough = { background: 'transparent', display: 'block', width: '100%', height: '100%' };

export function ToolbarPage() {
  const { direction, expanded, scale, logo } = useToolbarWindow();
  const layout = useAtomValue(toolbarLayoutAtom);
  const { tool } = useAtomValue(toolbarAtom);

  useEffect(installSwitchTool, []);
  useEffect(() => {
    currentWindow.setZoom(1).catch(() => {});
  }, []);

  return (
    <FluentProvider theme={lightTheme} style={seeThrough}>
      <DirectionContext.Provider value={direction}>
        <div
          className={styles.page}
          data-direction={direction}
          data-layout={layout}
          data-expanded={expanded}
          style={scale < 1 ? { transform: `scale(${scale})` } : undefined}
          {...dragRegion}
        >
          {expanded && <ToolPanel layout={layout} selected={tool} />}
          <FloatingButton expanded={expanded} logo={logo} />
        </div>
      </DirectionContext.Provider>
    </FluentProvider>
  );
}
