import { useSetAtom } from 'jotai';
import { useEffect } from 'react';
import { useTranslation } from 'react-i18next';
import {
  getToolbarAutoExpand,
  getToolbarLayout,
  setToolbarAutoExpand,
  setToolbarDirection,
  setToolbarLayout,
  setToolbarProtected,
  setToolbarVisible,
} from '~/native/toolbar';
import {
  toolbarAutoExpandAtom,
  ToolbarDirection,
  toolbarDirectionAtom,
  ToolbarLayout,
  toolbarLayoutAtom,
  toolbarProtectedAtom,
  toolbarVisibleAtom,
} from '~/state/toolbar';
import { latestWins } from '~/util/latest-wins';
import { SettingRadios, SettingSwitch } from '../settings/controls';
import { Section, Sections } from '../settings/Section';
import { useSetting } from '../settings/useSetting';
import { LogoChoice } from './LogoChoice';
import { useOwnTexts } from './texts';

// The toolbar's window is made anew for this, which takes longer than a second click.
const applyProtection = latestWins(setToolbarProtected);

export function FloatingBallPage() {
  const { t } = useTranslation();
  const ownTexts = useOwnTexts();
  const visible = useSetting(toolbarVisibleAtom, setToolbarVisible);
  const protection = useSetting(toolbarProtectedAtom);
  const direction = useSetting(toolbarDirectionAtom, setToolbarDirection);
  const layout = useSetting(toolbarLayoutAtom, setToolbarLayout);
  const autoExpand = useSetting(toolbarAutoExpandAtom, setToolbarAutoExpand);

  const showLayout = useSetAtom(toolbarLayoutAtom);
  const showAutoExpand = useSetAtom(toolbarAutoExpandAtom);
  useEffect(() => {
    void getToolbarLayout().then(showLayout);
    void getToolbarAutoExpand().then(showAutoExpand);
  }, [showLayout, showAutoExpand]);

  return (
    <Sections compact>
      <Section title={t('settings.floatingBall.hide')}>
        <SettingSwitch value={!visible.value} onChange={(hide) => visible.onChange(!hide)} />
      </Section>
      <Section title={t('settings.floatingBall.logo.title')}>
        <LogoChoice />
      </Section>
      <Section
        title={t('settings.floatingBall.invisible.title')}
        description={t('settings.floatingBall.invisible.desc')}
      >
        <SettingSwitch
          value={protection.value}
          onChange={(on) => protection.onChange(on).then(() => applyProtection(on))}
        />
      </Section>
      <Section title={t('settings.floatingBall.direction')}>
        <SettingRadios
          {...direction}
          options={Object.values(ToolbarDirection).map((value) => [
            value,
            t(`settings.floatingBall.${value}`),
          ])}
        />
      </Section>
      <Section title={ownTexts.layout}>
        <SettingRadios
          {...layout}
          options={[
            [ToolbarLayout.SingleLine, ownTexts.singleLine],
            [ToolbarLayout.DoubleLine, ownTexts.doubleLine],
          ]}
        />
      </Section>
      <Section
        title={t('settings.floatingBall.autoExpand.title')}
        description={t('settings.floatingBall.autoExpand.desc')}
      >
        <SettingSwitch {...autoExpand} />
      </Section>
    </Sections>
  );
}
