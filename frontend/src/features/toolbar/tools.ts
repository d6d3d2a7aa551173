import { call } from '~/bridge/commands';
import type { ToolbarState, ToolbarTool } from '~/state/toolbar';
import { postPencilAction, type PencilAction } from '../drawing/pencil-channel';
import { exitCanvas, exitWhiteboard, updateToolbar } from '../drawing/current-tool';

export type Action = () => unknown;

interface Tool {
  onClick: Action;
  /** What the tool's hotkeys do, by their names. */
  hotkeys?: Record<string, Action>;
  hasStyleBar?: boolean;
}

const showCanvas = () => call('set_canvas_visible', { visible: true });
const letPointerThrough = () => call('set_canvas_ignore_cursor_events', { ignore: true });

const startDrawing = (change: Partial<ToolbarState>) => () => {
  updateToolbar(change);
  return showCanvas();
};

function openWhiteboard() {
  updateToolbar({ tool: 'draw' });
  return call('open_whiteboard_window');
}

function plainTool(tool: ToolbarTool, hotkey = `hotkey_tool_${tool}`): Tool {
  const start = startDrawing({ tool });
  return { onClick: start, hotkeys: { [hotkey]: start } };
}

const styledTool = (tool: ToolbarTool, hotkey?: string): Tool => ({
  ...plainTool(tool, hotkey),
  hasStyleBar: true,
});

function pencilAction(name: PencilAction): Tool {
  const post = () => postPencilAction(name);
  return { onClick: post, hotkeys: { [`hotkey_tool_${name}`]: post } };
}

export const tools: Record<ToolbarTool, Tool> = {
  mouse: {
    onClick() {
      updateToolbar({ tool: 'mouse' });
      return letPointerThrough();
    },
    hotkeys: {
      // Showing the canvas makes it take the pointer again, so it has to be over first.
      hotkey_tool_mouse: () => startDrawing({ tool: 'mouse' })().then(letPointerThrough),
    },
  },
  select: plainTool('select'),
  draw: styledTool('draw', 'hotkey_tool_darw'),
  geo: {
    onClick: startDrawing({ tool: 'geo' }),
    hotkeys: {
      hotkey_tool_rectangle: startDrawing({ tool: 'geo', geo: 'rectangle' }),
      hotkey_tool_ellipse: startDrawing({ tool: 'geo', geo: 'ellipse' }),
      hotkey_tool_cloud: startDrawing({ tool: 'geo', geo: 'cloud' }),
    },
    hasStyleBar: true,
  },
  arrow: styledTool('arrow'),
  text: styledTool('text'),
  note: styledTool('note'),
  line: styledTool('line'),
  highlight: styledTool('highlight'),
  laser: plainTool('laser'),
  eraser: plainTool('eraser'),
  frame: { onClick: startDrawing({ tool: 'frame' }) },
  // Only a surface that is on screen asks for a file, so the canvas is shown first.
  image: {
    async onClick() {
      await showCanvas();
      updateToolbar({ tool: 'image' });
    },
    hotkeys: {
      async hotkey_tool_image() {
        await showCanvas();
        updateToolbar({ tool: 'select' });
        setTimeout(() => postPencilAction('image'), 200);
      },
    },
  },
  magnifier: { onClick: () => call('open_magnifier_window') },
  spotlight: { onClick: () => call('open_spotlight_window') },
  countdown: { onClick: () => call('open_countdown_window') },
  whiteboard: {
    onClick: openWhiteboard,
    hotkeys: {
      hotkey_tool_whiteboard() {
        postPencilAction('clear');
        return openWhiteboard();
      },
    },
  },
  undo: pencilAction('undo'),
  clear: pencilAction('clear'),
  close: {
    async onClick() {
      await exitWhiteboard();
      await exitCanvas();
      await call('set_toolbar_expanded', { expanded: false });
    },
  },
};
