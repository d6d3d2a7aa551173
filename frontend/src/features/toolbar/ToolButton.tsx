import { useAtomValue } from 'jotai';
import { useRef } from 'react';
import { useTranslation } from 'react-i18next';
import { toolIcons } from '~/artwork/icons';
import { toolbarAtom, type ToolbarState, type ToolbarTool } from '~/state/toolbar';
import { effectiveStyle } from '../drawing/style-choices';
import { Hint } from './Hint';
import styles from './ToolButton.module.css';
import { tools } from './tools';

export const sdkIcon = (name: string) => `/icons/icon/${name}.svg`;

function iconOf(tool: ToolbarTool, state: ToolbarState) {
  if (tool === 'frame') return sdkIcon('tool-frame');
  if (tool === 'geo') return sdkIcon(`geo-${effectiveStyle(state).geo}`);
  return toolIcons[tool][tool === state.tool ? 'selected' : 'normal'];
}

function ToolButton({ tool }: { tool: ToolbarTool }) {
  const { t } = useTranslation();
  const state = useAtomValue(toolbarAtom);
  const isBusy = useRef(false);
  const selected = tool === state.tool;
  const label = t(`toolbar.tools.${tool}`);

  async function onClick() {
    if (isBusy.current) return;
    isBusy.current = true;
    try {
      await tools[tool].onClick();
    } finally {
      isBusy.current = false;
    }
  }

  const button = (
    <button className={styles.button} aria-label={label} aria-pressed={selected} onClick={onClick}>
      <img src={iconOf(tool, state)} width={24} height={24} alt="" />
    </button>
  );
  return selected ? (
    button
  ) : (
    <Hint label={label} of="tool">
      {button}
    </Hint>
  );
}

export const ToolButtons = ({ group }: { group: ToolbarTool[] }) =>
  group.map((tool) => <ToolButton key={tool} tool={tool} />);
