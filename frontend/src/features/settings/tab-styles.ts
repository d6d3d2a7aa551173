import { makeStyles } from '@fluentui/react-components';
import { colors } from '~/theme/colors';

// The router marks the current route's link so.
const selected = '&[data-status="active"]';

/** A strip of tabs, which may be links or buttons. */
export const useTabStyles = makeStyles({
  strip: {
    display: 'flex',
    flexWrap: 'wrap',
    alignItems: 'flex-end',
    rowGap: '20px',
    paddingBottom: '24px',
    borderBottom: `2px solid ${colors.divider}`,
  },
  tab: {
    position: 'relative',
    padding: 0,
    border: 'none',
    backgroundColor: 'transparent',
    color: colors.mutedText,
    fontFamily: 'inherit',
    fontSize: '14px',
    fontWeight: 500,
    lineHeight: '24px',
    whiteSpace: 'nowrap',
    textDecorationLine: 'none',
    cursor: 'pointer',
    [selected]: { color: colors.text },
    [`${selected}::after`]: {
      content: '""',
      position: 'absolute',
      inset: 'auto 20% -12px',
      height: '4px',
      borderRadius: '10px',
      backgroundColor: colors.accent,
    },
  },
});
