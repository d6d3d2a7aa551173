import { AddRegular, ChevronLeftRegular, ChevronRightRegular } from '@fluentui/react-icons';
import { PageRecordType, useValue, type Editor } from '@tldraw/tldraw';
import { useHotkeys } from 'react-hotkeys-hook';
import { useTranslation } from 'react-i18next';
import { IconButton } from '../window-controls/IconButton';
import styles from './WhiteboardPage.module.css';

const maximumPages = 10;

const pageIndex = (editor: Editor) =>
  editor.getPages().findIndex(({ id }) => id === editor.getCurrentPageId());

/** Adds a page when the step leads past the last one. */
function turnPage(editor: Editor, step: -1 | 1) {
  const index = pageIndex(editor) + step;
  if (index < 0 || index >= maximumPages) return;
  // A step of its own: undo turns the page back before it takes anything off another page.
  editor.complete().mark('turn page');
  const id = editor.getPages()[index]?.id ?? PageRecordType.createId();
  if (!editor.getPage(id)) editor.createPage({ id, name: String(index) });
  editor.setCurrentPage(id);
}

export function PageSwitcher({ editor }: { editor: Editor }) {
  const { t } = useTranslation();
  const index = useValue('page index', () => pageIndex(editor), [editor]);
  const count = useValue('page count', () => editor.getPages().length, [editor]);
  const adds = index === count - 1 && count < maximumPages;
  const previous = () => turnPage(editor, -1);
  const next = () => turnPage(editor, 1);

  useHotkeys('left', previous, [editor]);
  useHotkeys('right', next, [editor]);

  return (
    <nav className={styles.pageSwitcher}>
      <IconButton
        label={t('whiteboard.previousPage')}
        icon={<ChevronLeftRegular />}
        disabled={index === 0}
        onClick={previous}
      />
      <span>{`${index + 1} / ${count}`}</span>
      <IconButton
        label={t(adds ? 'whiteboard.addPage' : 'whiteboard.nextPage')}
        icon={adds ? <AddRegular /> : <ChevronRightRegular />}
        disabled={index === maximumPages - 1}
        onClick={next}
      />
    </nav>
  );
}
