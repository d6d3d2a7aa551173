import { Tooltip, type TooltipProps } from '@fluentui/react-components';
import { useContext, type CSSProperties, type ReactElement } from 'react';
import { DirectionContext } from './direction';

/** The side of a control on which its tooltip opens, in the horizontal and the vertical panel. */
export const sides = {
  tool: { horizontal: 'below', vertical: 'before' },
  style: { horizontal: 'above', vertical: 'after' },
} satisfies Record<string, Record<string, TooltipProps['positioning']>>;

const wrapping: CSSProperties = { maxWidth: 'min(320px, 85vw)', overflowWrap: 'anywhere' };
const stacked: CSSProperties = { whiteSpace: 'pre', textAlign: 'center', padding: '6px 8px' };

interface Props {
  label: string;
  of: keyof typeof sides;
  children: ReactElement;
}

/** A control's name. The vertical window has room for only one character in a line. */
export function Hint({ label, of, children }: Props) {
  const direction = useContext(DirectionContext);
  const content =
    direction === 'vertical'
      ? { children: [...label].join('\n'), style: stacked }
      : { children: label, style: wrapping };
  // In so small a window a tooltip lies over other controls, and must not take their clicks.
  const style: CSSProperties = { ...content.style, pointerEvents: 'none' };
  return (
    <Tooltip
      content={{ ...content, style }}
      positioning={sides[of][direction]}
      relationship="inaccessible"
      withArrow
    >
      {children}
    </Tooltip>
  );
}
