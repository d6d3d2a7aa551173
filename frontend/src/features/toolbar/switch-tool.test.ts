import { getDefaultStore } from 'jotai';
import { RESET } from 'jotai/utils';
import { beforeEach, expect, it, vi } from 'vitest';
import { call } from '~/bridge/commands';
import { toolbarAtom } from '~/state/toolbar';
import { postPencilAction } from '../drawing/pencil-channel';
import { installSwitchTool } from './switch-tool';

vi.mock('~/bridge/commands');
vi.mock('../drawing/pencil-channel', () => ({ postPencilAction: vi.fn() }));

const store = getDefaultStore();
const state = () => store.get(toolbarAtom);
const switchTool = (name: string) => window.switchTool!(name);
const show = ['set_canvas_visible', { visible: true }];

let answer: () => Promise<unknown>;

beforeEach(() => {
  vi.useFakeTimers();
  vi.resetAllMocks();
  vi.spyOn(console, 'log').mockImplementation(() => {});
  const answered = new Promise<null>((resolve) => {
    answer = () => (resolve(null), vi.advanceTimersByTimeAsync(0));
  });
  vi.mocked(call).mockReturnValue(answered);
  vi.stubGlobal('glintpoint', { run: 'this' });
  store.set(toolbarAtom, RESET);
  return installSwitchTool();
});

it.each([
  ['hotkey_tool_darw', { tool: 'draw' }, [show], []],
  ['hotkey_tool_cloud', { tool: 'geo', geo: 'cloud' }, [show], []],
  ['hotkey_tool_whiteboard', { tool: 'draw' }, [['open_whiteboard_window']], [['clear']]],
  ['hotkey_color_white', { drawColor: 'white' }, [], []],
  ['hotkey_line_dashed', { dashStyle: 'dashed' }, [], []],
  ['hotkey_tool_undo', {}, [], [['undo']]],
  ['constructor', {}, [], []],
])('%s changes %j', async (name, change, commands, messages) => {
  const before = state();
  switchTool(name);
  await answer();
  expect(state()).toEqual({ ...before, ...change });
  expect(vi.mocked(call).mock.calls).toEqual(commands);
  expect(vi.mocked(postPencilAction).mock.calls).toEqual(messages);
});

it('lets the pointer through only once the canvas is shown', async () => {
  switchTool('hotkey_tool_mouse');
  await vi.advanceTimersByTimeAsync(5000);
  expect(vi.mocked(call).mock.calls).toEqual([show]);
  await answer();
  expect(call).toHaveBeenLastCalledWith('set_canvas_ignore_cursor_events', { ignore: true });
});

it('asks for an image 200 ms after the canvas is shown', async () => {
  switchTool('hotkey_tool_image');
  await vi.advanceTimersByTimeAsync(5000);
  await answer();
  expect(state().tool).toBe('select');
  expect(postPencilAction).not.toHaveBeenCalled();
  await vi.advanceTimersByTimeAsync(200);
  expect(postPencilAction).toHaveBeenCalledExactlyOnceWith('image');
});

it.each([
  ['hotkey_tool_mouse', 'mouse'],
  ['hotkey_tool_arrow', null],
])('after %s, "none" leaves the tool %s', (name, tool) => {
  switchTool(name);
  switchTool('none');
  expect(state().tool).toBe(tool);
});

it.each([
  ['this', 'arrow'],
  ['the next', null],
])('a new toolbar in %s run finds the tool %s', (run, tool) => {
  switchTool('hotkey_tool_arrow');
  vi.stubGlobal('glintpoint', { run });
  installSwitchTool()();
  expect(state().tool).toBe(tool);
});
