import { Button, Tooltip } from '@fluentui/react-components';
import { forwardRef, type MouseEvent } from 'react';
import styles from './IconButton.module.css';

interface Props {
  label: string;
  icon: JSX.Element;
  size?: 'small' | 'medium';
  disabled?: boolean;
  onClick?: (event: MouseEvent) => void;
}

/** The keyboard stays with the page, whose own keys a focused button would take. */
const keepFocus = (event: MouseEvent) => event.preventDefault();

/** A see-through button in the text colour of its surroundings, with its label as a tooltip. */
export const IconButton = forwardRef<HTMLButtonElement, Props>(({ label, ...button }, ref) => (
  <Tooltip content={label} relationship="label">
    <Button
      ref={ref}
      appearance="transparent"
      className={styles.button}
      onMouseDown={keepFocus}
      {...button}
    />
  </Tooltip>
));
