import type { Editor, TLShapeId } from '@tldraw/tldraw';

/** Deletes as a step of its own, so that one undo brings back exactly these shapes. */
function deleteShapes(editor: Editor, shapes: TLShapeId[]) {
  if (shapes.length === 0) return;
  editor.mark('delete').deleteShapes(shapes);
}

export const deleteSelection = (editor: Editor) =>
  deleteShapes(editor, editor.getSelectedShapeIds());

export function clearPage(editor: Editor) {
  editor.complete();
  deleteShapes(editor, [...editor.getCurrentPageShapeIds()]);
}

export const undo = (editor: Editor) => editor.complete().undo();
