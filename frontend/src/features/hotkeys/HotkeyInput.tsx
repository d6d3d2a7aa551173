import { Button, Input, makeStyles, tokens, Tooltip } from '@fluentui/react-components';
import { Checkmark16Filled, Dismiss16Regular } from '@fluentui/react-icons';
import { useRef, useState, type KeyboardEvent, type ReactElement } from 'react';
import { useTranslation } from 'react-i18next';
import { call, type Hotkey } from '~/bridge/commands';
import { useToast } from '../settings/useToast';
import { canBeSaved, recordedKeys } from './recording';

const useStyles = makeStyles({
  control: { position: 'relative', flexShrink: 0, width: '180px' },
  input: { width: '100%', borderRadius: '8px', overflow: 'hidden' },
  // Hangs below the input, so that the rows around it stay where they are.
  conflict: { position: 'absolute', top: '100%', left: '12px', color: 'red', fontSize: '14px' },
});

function InputButton({
  label,
  icon,
  onClick,
}: {
  label: string;
  icon: ReactElement;
  onClick(): unknown;
}) {
  return (
    <Tooltip content={label} relationship="label" withArrow>
      <Button
        appearance="transparent"
        size="small"
        icon={icon}
        onMouseDown={(event) => event.preventDefault()} // The input keeps the focus.
        onClick={onClick}
      />
    </Tooltip>
  );
}

interface HotkeyInputProps extends Hotkey {
  label: string;
  /** The line and colour hotkeys may be a lone letter. */
  singleKey?: boolean;
  /** Told the stored record after a save or a delete. */
  onChange(hotkey: Hotkey): void;
}

/** Records, saves and deletes one hotkey. Only an empty input records; leaving it saves. */
export function HotkeyInput({
  name,
  value,
  conflict,
  label,
  singleKey = false,
  onChange,
}: HotkeyInputProps) {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const input = useRef<HTMLInputElement>(null);
  const [keys, setKeys] = useState<string[]>([]);
  const [focused, setFocused] = useState(false);
  const complete = !value && canBeSaved(keys, singleKey);

  function record(event: KeyboardEvent) {
    if (value || event.defaultPrevented) return;
    event.preventDefault();
    if (event.key === 'Enter') input.current?.blur();
    else setKeys(recordedKeys(event, singleKey));
  }

  async function leave() {
    setFocused(false);
    if (complete) {
      await call('hotkey_register', { name, value: keys.join('+') });
      const stored = await call('hotkey_get', { name });
      onChange(stored);
      if (stored.conflict) toast('error', t('settings.hotkey.conflictTips'));
      else toast('success', t('settings.hotkey.saveSuccess'));
    }
    setKeys([]);
  }

  async function remove() {
    await call('hotkey_unregister', { name });
    onChange({ name, value: null, conflict: false });
    input.current?.focus();
    toast('success', t('settings.hotkey.deleteSuccess'));
  }

  const deleteButton = (
    <InputButton
      key="delete"
      label={t('settings.hotkey.deleteHotkey')}
      icon={<Dismiss16Regular color="#585858" />}
      onClick={remove}
    />
  );
  const saveButton = (
    <InputButton
      key="save"
      label={t('settings.hotkey.saveHotkey')}
      icon={<Checkmark16Filled color={tokens.colorPaletteGreenForeground1} />}
      onClick={() => input.current?.blur()}
    />
  );

  return (
    <div className={styles.control}>
      <Input
        ref={input}
        className={styles.input}
        name={name}
        aria-label={label}
        aria-invalid={conflict}
        autoComplete="off"
        placeholder={t('settings.hotkey.enterHotkey')}
        value={value || keys.join('+')}
        readOnly={Boolean(value)}
        onKeyDown={record}
        onFocus={() => setFocused(true)}
        onBlur={leave}
        contentAfter={value ? deleteButton : focused && complete ? saveButton : null}
      />
      {conflict && <span className={styles.conflict}>{t('settings.hotkey.conflictTips')}</span>}
    </div>
  );
}

/** Looks like a `HotkeyInput`, for a key that cannot be changed. */
export function FixedHotkey({ value, label }: { value: string; label: string }) {
  const styles = useStyles();
  return (
    <div className={styles.control}>
      <Input className={styles.input} aria-label={label} value={value} readOnly />
    </div>
  );
}
