import { Button } from '@fluentui/react-components';
import { useTranslation } from 'react-i18next';
import { colors } from '~/theme/colors';
import styles from './CountdownPage.module.css';
import { TimeField } from './TimeField';
import { CountdownState } from './timer';
import type { TimerControl } from './useTimer';

const presets = [
  { label: 'countdown.oneMinute', time: '00:01:00' },
  { label: 'countdown.threeMinutes', time: '00:03:00' },
  { label: 'countdown.fiveMinutes', time: '00:05:00' },
  { label: 'countdown.tenMinutes', time: '00:10:00' },
] as const;

interface ButtonProps {
  children: string;
  onClick: () => void;
  primary?: boolean;
  disabled?: boolean;
}

function RoundButton({ primary, ...button }: ButtonProps) {
  const background = primary && !button.disabled ? colors.accent : undefined;
  return (
    <Button
      shape="circular"
      appearance={primary ? 'primary' : 'secondary'}
      style={{ background }}
      {...button}
    />
  );
}

export function BottomBar({ timer, onStart }: { timer: TimerControl; onStart: () => void }) {
  const { t } = useTranslation();
  const { state } = timer;

  function start() {
    timer.toggle();
    onStart();
  }

  if (state === CountdownState.pending) {
    return (
      <div className={styles.bottomBar}>
        {presets.map(({ label, time }) => (
          <RoundButton key={time} onClick={() => timer.choose(time)}>
            {t(label)}
          </RoundButton>
        ))}
        <TimeField text={timer.text} onChange={timer.choose} />
        <RoundButton primary disabled={timer.remaining === 0} onClick={start}>
          {t('countdown.start')}
        </RoundButton>
      </div>
    );
  }
  return (
    <div className={styles.bottomBar}>
      {state !== CountdownState.ended && (
        <RoundButton primary onClick={timer.toggle}>
          {t(state === CountdownState.started ? 'countdown.pause' : 'countdown.resume')}
        </RoundButton>
      )}
      <RoundButton primary={state === CountdownState.ended} onClick={timer.reset}>
        {t('countdown.reset')}
      </RoundButton>
    </div>
  );
}
