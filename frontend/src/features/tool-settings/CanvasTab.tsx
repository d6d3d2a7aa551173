import { useTranslation } from 'react-i18next';
import { canvasCursorVisibleAtom, canvasRightClickAtom } from '~/state/tools';
import { SettingRadios } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { useSetting } from '../settings/useSetting';

export function CanvasTab() {
  const { t } = useTranslation();
  return (
    <Sections>
      <Section
        titleSize="medium"
        title={t('canvas.rightClickAction')}
        info={t('canvas.rightClickInfo')}
      >
        <SettingRadios
          {...useSetting(canvasRightClickAtom)}
          options={[
            ['none', t('canvas.none')],
            ['clear', t('canvas.clear')],
            ['exit', t('canvas.exit')],
          ]}
        />
      </Section>
      <Section titleSize="medium" title={t('canvas.defaultCursor')}>
        <SettingRadios
          {...useSetting(canvasCursorVisibleAtom)}
          options={[
            [true, t('canvas.show')],
            [false, t('canvas.hide')],
          ]}
        />
      </Section>
    </Sections>
  );
}
