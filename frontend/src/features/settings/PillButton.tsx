import type { ButtonProps } from '@fluentui/react-components';
import { AccentButton } from '~/theme/AccentButton';

/** The main action of a settings page. */
export const PillButton = (props: ButtonProps) => (
  <AccentButton
    shape="circular"
    style={{ minWidth: 144, height: 36, fontWeight: 500 }}
    {...props}
  />
);
