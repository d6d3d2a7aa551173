import {
  makeStyles,
  Radio,
  RadioGroup,
  Slider,
  Switch,
  Tooltip,
  type PositioningImperativeRef,
} from '@fluentui/react-components';
import { useEffect, useRef, useState } from 'react';
import { useSectionLabel } from './Section';

const useStyles = makeStyles({
  switch: { alignSelf: 'flex-start' },
  indicator: { marginLeft: 0 },
  // Lines the first button up with the title above it.
  radios: { flexWrap: 'wrap', columnGap: '8px', marginLeft: '-8px' },
  sliderRow: { display: 'flex', alignItems: 'center', gap: '8px' },
  slider: { width: '65%', minWidth: 0 },
});

interface SettingProps<Value> {
  value: Value;
  onChange(value: Value): unknown;
  disabled?: boolean;
}

export function SettingSwitch({ value, onChange, disabled }: SettingProps<boolean>) {
  const styles = useStyles();
  return (
    <Switch
      {...useSectionLabel()}
      className={styles.switch}
      indicator={{ className: styles.indicator }}
      checked={value}
      disabled={disabled}
      onChange={(_, { checked }) => onChange(checked)}
    />
  );
}

interface RadiosProps<Value> extends SettingProps<Value> {
  options: readonly (readonly [value: Value, label: string])[];
}

export function SettingRadios<Value extends string | boolean>({
  options,
  value,
  onChange,
  disabled,
}: RadiosProps<Value>) {
  const styles = useStyles();
  return (
    <RadioGroup
      {...useSectionLabel()}
      className={styles.radios}
      layout="horizontal"
      value={String(value)}
      disabled={disabled}
    >
      {options.map(([option, label]) => (
        <Radio
          key={String(option)}
          value={String(option)}
          label={label}
          onChange={() => onChange(option)}
        />
      ))}
    </RadioGroup>
  );
}

interface SliderProps extends Omit<SettingProps<number>, 'value'> {
  /** From there on the thumb follows the user, without waiting for the value to be stored. */
  initialValue: number;
  min: number;
  max: number;
  step?: number;
  /** Follows the numbers at the two ends. */
  unit?: string;
  tooltip?(value: number): string;
}

export function SettingSlider({ initialValue, onChange, unit, tooltip, ...range }: SliderProps) {
  const styles = useStyles();
  const [value, setValue] = useState(initialValue);
  const [thumb, setThumb] = useState<HTMLElement | null>(null);
  const positioningRef = useRef<PositioningImperativeRef>(null);
  useEffect(() => void positioningRef.current?.updatePosition(), [value]);

  const slider = (
    <Slider
      {...useSectionLabel()}
      {...range}
      className={styles.slider}
      thumb={{ ref: setThumb }}
      value={value}
      onChange={(_, data) => {
        setValue(data.value);
        onChange(data.value);
      }}
    />
  );
  return (
    <div className={styles.sliderRow}>
      <span>
        {range.min}
        {unit}
      </span>
      {tooltip ? (
        <Tooltip
          content={tooltip(value)}
          relationship="description"
          withArrow
          positioning={{ target: thumb, positioningRef }}
        >
          {slider}
        </Tooltip>
      ) : (
        slider
      )}
      <span>
        {range.max}
        {unit}
      </span>
    </div>
  );
}
