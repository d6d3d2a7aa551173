import { dragRegion } from '~/bridge/window';
import type { ToolbarLayout, ToolbarTool } from '~/state/toolbar';
import { PagedTools } from './PagedTools';
import { StyleBar } from './StyleBar';
import { ToolButtons } from './ToolButton';
import styles from './ToolPanel.module.css';
import { tools } from './tools';

const drawingTools: ToolbarTool[] = [
  'mouse',
  'select',
  'draw',
  'geo',
  'arrow',
  'text',
  'note',
  'line',
  'laser',
  'image',
  'highlight',
  'frame',
];
const featureTools: ToolbarTool[] = ['magnifier', 'whiteboard', 'spotlight', 'countdown'];

const Divider = () => <div className={styles.divider} {...dragRegion} />;

const Grid = ({ group }: { group: ToolbarTool[] }) => (
  <div className={styles.grid} data-tools={group.length} {...dragRegion}>
    <ToolButtons group={group} />
  </div>
);

const contents: Record<ToolbarLayout, JSX.Element> = {
  'single-line': (
    <>
      <PagedTools group={drawingTools} pageSize={6} />
      <Divider />
      <PagedTools group={featureTools} pageSize={2} />
      <Divider />
      <ToolButtons group={['eraser', 'undo', 'clear']} />
      <Divider />
      <ToolButtons group={['close']} />
    </>
  ),
  'double-line': (
    <>
      <Grid group={drawingTools} />
      <Divider />
      <Grid group={featureTools} />
      <Divider />
      <Grid group={['clear', 'close', 'eraser', 'undo']} />
    </>
  ),
};

export function ToolPanel(props: { layout: ToolbarLayout; selected: ToolbarTool | null }) {
  const { layout, selected } = props;
  return (
    <div className={styles.panel} role="toolbar" {...dragRegion}>
      {contents[layout]}
      {selected && tools[selected]?.hasStyleBar && <StyleBar />}
    </div>
  );
}
