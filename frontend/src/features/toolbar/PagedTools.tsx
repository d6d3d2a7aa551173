import {
  ChevronDownRegular,
  ChevronLeftRegular,
  ChevronRightRegular,
  ChevronUpRegular,
} from '@fluentui/react-icons';
import { useAtom } from 'jotai';
import { useContext } from 'react';
import { toolbarPaginationAtom, type ToolbarTool } from '~/state/toolbar';
import { DirectionContext } from './direction';
import styles from './PagedTools.module.css';
import { ToolButtons } from './ToolButton';

const chevrons = {
  horizontal: { Previous: ChevronUpRegular, Next: ChevronDownRegular },
  vertical: { Previous: ChevronLeftRegular, Next: ChevronRightRegular },
};

export function PagedTools({ group, pageSize }: { group: ToolbarTool[]; pageSize: number }) {
  const { Previous, Next } = chevrons[useContext(DirectionContext)];
  const [pages, setPages] = useAtom(toolbarPaginationAtom);
  const page = pages[group.length] ?? 0;
  const end = (page + 1) * pageSize;
  const turnTo = (index: number) => () => setPages({ ...pages, [group.length]: index });

  return (
    <>
      <ToolButtons group={group.slice(page * pageSize, end)} />
      <div className={styles.pager}>
        <button aria-label="Previous tools" disabled={page === 0} onClick={turnTo(page - 1)}>
          <Previous />
        </button>
        <button aria-label="Next tools" disabled={end >= group.length} onClick={turnTo(page + 1)}>
          <Next />
        </button>
      </div>
    </>
  );
}
