import { Tooltip } from '@fluentui/react-components';
import type { ChangeEvent, KeyboardEvent } from 'react';
import { flushSync } from 'react-dom';
import { useTranslation } from 'react-i18next';
import styles from './CountdownPage.module.css';
import { secondsOf, timeText } from './timer';

const secondsInPart = [3600, 60, 1];
const longestTime = 86_399;
const steps: Record<string, number> = { ArrowUp: 1, ArrowDown: -1 };

/** 0 for the hours, 1 for the minutes, 2 for the seconds. */
const partAtCaret = ({ value, selectionStart }: HTMLInputElement) =>
  value.slice(0, selectionStart ?? 0).split(':').length - 1;

function selectPart(input: HTMLInputElement, index: number) {
  const part = [...input.value.matchAll(/(?<=^|:)\d*/g)][index];
  if (part) input.setSelectionRange(part.index, part.index + part[0].length);
}

/**
 * Hours, minutes and seconds, edited part by part. The engines' own time field follows the system's
 * clock format, which in many places shows three minutes as "12:03:00 AM".
 */
export function TimeField({ text, onChange }: { text: string; onChange: (text: string) => void }) {
  const { t } = useTranslation();

  function onInput({ target, nativeEvent }: ChangeEvent<HTMLInputElement>) {
    const index = partAtCaret(target);
    const typedDigit = /^\d$/.test((nativeEvent as InputEvent).data ?? '');
    const parts = target.value.replace(/[^\d:]/g, '').split(':');
    const movesOn = typedDigit && index < 2 && parts[index]?.length === 2;
    if (movesOn && parts.length === index + 1) parts.push('');
    flushSync(() => onChange(parts.join(':')));
    if (movesOn) selectPart(target, index + 1);
  }

  function onKeyDown(event: KeyboardEvent<HTMLInputElement>) {
    const input = event.currentTarget;
    const index = partAtCaret(input);
    const step = steps[event.key];
    if (step) {
      event.preventDefault();
      const seconds = secondsOf(text) + step * (secondsInPart[index] ?? 1);
      if (seconds >= 0 && seconds <= longestTime) flushSync(() => onChange(timeText(seconds)));
      selectPart(input, index);
    } else if (event.key === ':') {
      // After two digits the next part is selected already.
      const isInPart =
        input.selectionStart === input.selectionEnd &&
        /\d/.test(text[input.selectionStart! - 1] ?? '');
      if (isInPart && index < 2 && index === text.split(':').length - 1) return;
      event.preventDefault();
      if (isInPart) selectPart(input, index + 1);
    }
  }

  return (
    <Tooltip content={t('countdown.customTime')} relationship="label">
      <input
        className={styles.timeField}
        value={text}
        placeholder={t('countdown.enterTime')}
        inputMode="numeric"
        maxLength={8}
        spellCheck={false}
        onChange={onInput}
        onKeyDown={onKeyDown}
        onClick={({ currentTarget: input }) => {
          if (input.selectionStart === input.selectionEnd) selectPart(input, partAtCaret(input));
        }}
      />
    </Tooltip>
  );
}
