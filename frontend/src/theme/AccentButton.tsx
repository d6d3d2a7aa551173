import { Button, makeStyles, mergeClasses, type ButtonProps } from '@fluentui/react-components';
import { colors } from './colors';

const useStyles = makeStyles({
  enabled: {
    backgroundColor: colors.accent,
    ':hover': { backgroundColor: '#DBA072' },
    ':hover:active': { backgroundColor: '#CF9160' },
  },
});

/** A primary button in the product's accent colour. */
export function AccentButton({ className, ...props }: ButtonProps) {
  const styles = useStyles();
  return (
    <Button
      appearance="primary"
      className={mergeClasses(!props.disabled && styles.enabled, className)}
      {...props}
    />
  );
}
