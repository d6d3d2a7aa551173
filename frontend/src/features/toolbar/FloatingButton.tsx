import { useTranslation } from 'react-i18next';
import { icon_tool_action } from '~/artwork/icons';
import { call } from '~/bridge/commands';
import { dragRegion } from '~/bridge/window';
import { logoUrl } from '~/native/toolbar';
import { exitCanvas } from '../drawing/current-tool';
import styles from './FloatingButton.module.css';

export function FloatingButton({ expanded, logo }: { expanded: boolean; logo: string | null }) {
  const { t } = useTranslation();

  async function toggle() {
    await exitCanvas();
    await call('set_toolbar_expanded', { expanded: !expanded });
  }

  function openMenu() {
    const items = [
      { id: 'settings', label: t('toolbar.openSettings') },
      expanded
        ? { id: 'toolbar_unexpanded', label: t('toolbar.collapseToolbar') }
        : { id: 'toolbar_expanded', label: t('toolbar.expandToolbar') },
      { id: 'toolbar_invisible', label: t('toolbar.hideFloatingButton') },
    ];
    return call('open_context_menu', { payload: { items } });
  }

  return (
    <div
      id="floating-button"
      className={styles.button}
      data-custom={Boolean(logo)}
      onDoubleClick={toggle}
      onContextMenu={openMenu}
      {...dragRegion}
    >
      {logo ? (
        <img className={styles.customLogo} src={logoUrl(logo)} alt="" />
      ) : (
        <img className={styles.defaultLogo} src={icon_tool_action} alt="" />
      )}
    </div>
  );
}
