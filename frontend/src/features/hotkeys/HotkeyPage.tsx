import { makeStyles, mergeClasses } from '@fluentui/react-components';
import { ArrowClockwise20Regular } from '@fluentui/react-icons';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { call, type Hotkey } from '~/bridge/commands';
import { PillButton } from '../settings/PillButton';
import { useTabStyles } from '../settings/tab-styles';
import { useToast } from '../settings/useToast';
import { hotkeyGroups } from './groups';
import { FixedHotkey, HotkeyInput } from './HotkeyInput';

const useStyles = makeStyles({
  strip: { columnGap: '24px', margin: '48px 0 24px' },
  rows: {
    display: 'grid',
    gridTemplateColumns: 'repeat(2, minmax(0, 1fr))',
    gap: '20px',
    '@media (max-width: 779px)': { gridTemplateColumns: 'minmax(0, 1fr)' },
  },
  row: {
    display: 'flex',
    alignItems: 'center',
    justifyContent: 'space-between',
    gap: '8px',
    overflowWrap: 'anywhere',
  },
});

export function HotkeyPage() {
  const { t } = useTranslation();
  const styles = useStyles();
  const tabStyles = useTabStyles();
  const toast = useToast();
  const [group, setGroup] = useState(hotkeyGroups[0]);
  const [hotkeys, setHotkeys] = useState<Hotkey[]>([]);
  useEffect(() => void call('hotkey_list').then(setHotkeys), []);

  async function restoreDefaults() {
    setHotkeys(await call('hotkey_reset'));
    toast('success', t('settings.hotkey.resetSuccess'));
  }

  const recordOf = (name: string) =>
    hotkeys.find((hotkey) => hotkey.name === name) ?? { name, value: null, conflict: false };
  const replace = (changed: Hotkey) =>
    setHotkeys((list) => [...list.filter(({ name }) => name !== changed.name), changed]);

  return (
    <>
      <PillButton icon={<ArrowClockwise20Regular />} onClick={restoreDefaults}>
        {t('settings.hotkey.resetDefault')}
      </PillButton>
      <div role="tablist" className={mergeClasses(tabStyles.strip, styles.strip)}>
        {hotkeyGroups.map((tab) => (
          <button
            key={tab.id}
            role="tab"
            aria-selected={tab === group}
            data-status={tab === group ? 'active' : undefined}
            className={tabStyles.tab}
            onClick={() => setGroup(tab)}
          >
            {t(tab.title)}
          </button>
        ))}
      </div>
      <div role="tabpanel" className={styles.rows}>
        {group.rows.map(({ title, name, fixedValue }) => (
          <div key={name} className={styles.row}>
            <span>{t(title)}</span>
            {fixedValue ? (
              <FixedHotkey label={t(title)} value={fixedValue} />
            ) : (
              <HotkeyInput
                {...recordOf(name)}
                label={t(title)}
                singleKey={group.singleKey}
                onChange={replace}
              />
            )}
          </div>
        ))}
      </div>
    </>
  );
}
