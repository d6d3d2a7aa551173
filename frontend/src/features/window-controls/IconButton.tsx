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
export const IconButton = forwardRef<HTMLButtonElement, Props>(
  ({ label, disabled, ...button }, ref) => (
    <Tooltip content={label} relationship="label">
      <Button
        ref={ref}
        appearance="transparent"
        className={styles.button}
        // A button that is disabled outright would not hear the pointer leave, and keep its tooltip.
        disabledFocusable={disabled}
        onMouseDown={keepFocus}
        {...button}
      />
    </Tooltip>
  ),
);
