import { makeStyles } from '@fluentui/react-components';
import { useAtom, useAtomValue } from 'jotai';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { restart } from '~/bridge/system';
import {
  setCursorClickEffect,
  setSkinOpacity,
  setSkinPosition,
  setSkinSize,
  setSystemCursorVisible,
  setTopCursor,
} from '~/native/cursor';
import {
  clickEffectAtom,
  cursorAtom,
  CursorPosition,
  skinOpacityAtom,
  skinPositionAtom,
  skinSizeAtom,
  systemCursorVisibleAtom,
  topCursorAtom,
} from '~/state/cursor';
import { SettingRadios, SettingSlider, SettingSwitch } from '../settings/controls';
import { Question } from '../settings/Modal';
import { Section } from '../settings/Section';
import { useSetting } from '../settings/useSetting';

const useStyles = makeStyles({
  rows: { display: 'grid', gap: '16px', '--section-gap': '4px' },
  // The controls of a row stay level, also under a title of two lines.
  row: {
    display: 'flex',
    gap: '16px',
    '& > *': { flex: '1 1 0', justifyContent: 'space-between' },
  },
});

export function DisplaySettings() {
  const { t } = useTranslation();
  const styles = useStyles();
  const disabled = useAtomValue(cursorAtom) === null;
  const [size, setSize] = useAtom(skinSizeAtom);
  const [opacity, setOpacity] = useAtom(skinOpacityAtom);
  const [position, setPosition] = useAtom(skinPositionAtom);
  const pointer = useSetting(systemCursorVisibleAtom, setSystemCursorVisible);
  const clickEffect = useSetting(clickEffectAtom, setCursorClickEffect);
  const topCursor = useSetting(topCursorAtom, setTopCursor);
  const [offeringRestart, setOfferingRestart] = useState(false);

  const switches = [
    {
      text: 'hidePointer',
      value: !pointer.value,
      onChange: (hide: boolean) => pointer.onChange(!hide),
    },
    { text: 'clickEffect', ...clickEffect },
    {
      text: 'topCursor',
      value: topCursor.value,
      onChange: (on: boolean) => topCursor.onChange(on).then(() => setOfferingRestart(true)),
    },
  ] as const;

  return (
    <div className={styles.rows}>
      <div className={styles.row}>
        <Section titleSize="small" title={t('settings.mouseskin.size')}>
          <SettingSlider
            min={0}
            max={100}
            unit="%"
            disabled={disabled}
            initialValue={size}
            onChange={(percent) => {
              setSize(percent);
              return setSkinSize(percent);
            }}
          />
        </Section>
        <Section titleSize="small" title={t('settings.mouseskin.opacity')}>
          <SettingSlider
            min={0}
            max={90}
            unit="%"
            disabled={disabled}
            initialValue={100 - opacity}
            onChange={(transparency) => {
              setOpacity(100 - transparency);
              return setSkinOpacity(100 - transparency);
            }}
          />
        </Section>
      </div>
      <Section titleSize="small" title={t('settings.mouseskin.direction')}>
        <SettingRadios
          options={Object.values(CursorPosition).map((corner) => [
            corner,
            t(`settings.mouseskin.positions.${corner}`),
          ])}
          disabled={disabled}
          value={position}
          onChange={(corner) => {
            setPosition(corner);
            return setSkinPosition(corner);
          }}
        />
      </Section>
      <div className={styles.row}>
        {switches.map(({ text, ...setting }) => (
          <Section
            key={text}
            titleSize="small"
            title={t(`settings.mouseskin.${text}.title`)}
            info={t(`settings.mouseskin.${text}.info`)}
          >
            <SettingSwitch {...setting} disabled={disabled} />
          </Section>
        ))}
      </div>
      {offeringRestart && (
        <Question
          alert
          title={t('common.notice')}
          text={t('settings.mouseskin.topCursor.restartNotice', {
            action: t(topCursor.value ? 'common.enable' : 'common.disable'),
          })}
          onClose={() => setOfferingRestart(false)}
          onConfirm={restart}
        />
      )}
    </div>
  );
}
