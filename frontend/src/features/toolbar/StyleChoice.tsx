import { Tooltip } from '@fluentui/react-components';
import { useAtomValue } from 'jotai';
import { forwardRef, useContext, type ComponentProps, type ReactNode } from 'react';
import { toolbarAtom } from '~/state/toolbar';
import { updateToolbar } from '../drawing/current-tool';
import { effectiveStyle, type DrawingStyle } from '../drawing/style-choices';
import { DirectionContext } from './direction';
import { Hint, sides } from './Hint';
import styles from './StyleBar.module.css';
import { sdkIcon } from './ToolButton';

type Field = keyof DrawingStyle;

const iconFamilies = {
  font: 'font',
  geo: 'geo',
  arrowheadStartStyle: 'arrowhead',
  arrowheadEndStyle: 'arrowhead',
};

type IconField = keyof typeof iconFamilies;

const useChosen = (field: Field) => effectiveStyle(useAtomValue(toolbarAtom))[field];

type ChoiceProps = { field: Field; id: string } & Omit<ComponentProps<'button'>, 'ref'>;

const Choice = forwardRef<HTMLButtonElement, ChoiceProps>(({ field, id, ...rest }, ref) => (
  <button
    ref={ref}
    className={styles.choice}
    aria-pressed={useChosen(field) === id}
    onClick={() => updateToolbar({ [field]: id })}
    {...rest}
  />
));

export function LabelledChoice(props: {
  field: Field;
  id: string;
  label: string;
  children: ReactNode;
}) {
  const { label, ...choice } = props;
  return (
    <Hint label={label} of="style">
      <Choice aria-label={label} {...choice} />
    </Hint>
  );
}

const Icon = ({ field, id }: { field: IconField; id: string }) => (
  <img
    className={field === 'arrowheadStartStyle' ? styles.turned : undefined}
    src={sdkIcon(`${iconFamilies[field]}-${id}`)}
    width={16}
    height={16}
    alt=""
  />
);

interface IconGroup {
  field: IconField;
  ids: readonly string[];
}

export const IconChoices = ({ field, ids }: IconGroup) =>
  ids.map((id) => (
    <Choice key={id} field={field} id={id} aria-label={id} data-field={field}>
      <Icon field={field} id={id} />
    </Choice>
  ));

/** Shows the current choice, and all of them while the pointer rests on it. */
export function IconPicker({ field, ids }: IconGroup) {
  const direction = useContext(DirectionContext);
  const chosen = useChosen(field);
  const choices = (
    <div className={styles.picker} data-direction={direction}>
      <IconChoices field={field} ids={ids} />
    </div>
  );
  return (
    <Tooltip
      content={{ children: choices, style: { maxWidth: 'none', padding: 6 } }}
      positioning={sides.style[direction]}
      relationship="inaccessible"
      withArrow
    >
      <button className={styles.choice} aria-label={chosen} data-picker={field}>
        <Icon field={field} id={chosen} />
      </button>
    </Tooltip>
  );
}
