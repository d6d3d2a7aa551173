import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { call, type Hotkey } from '~/bridge/commands';
import { Section } from '../settings/Section';
import { HotkeyInput } from './HotkeyInput';

/** A tool's own hotkey, on the tool's settings tab. */
export function HotkeySection({ name }: { name: string }) {
  const { t } = useTranslation();
  const [hotkey, setHotkey] = useState<Hotkey>({ name, value: null, conflict: false });
  useEffect(() => void call('hotkey_get', { name }).then(setHotkey), [name]);

  const title = t('settings.hotkey.title');
  return (
    <Section title={title}>
      <HotkeyInput {...hotkey} label={title} onChange={setHotkey} />
    </Section>
  );
}
