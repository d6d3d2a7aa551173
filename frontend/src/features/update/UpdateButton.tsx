import { useTranslation } from 'react-i18next';
import { AccentButton } from '~/theme/AccentButton';
import { colors } from '~/theme/colors';

interface UpdateButtonProps {
  updating: boolean;
  progress: { total: number; received: number };
  onClick: () => void;
}

/** Starts the update, and fills with colour as the download proceeds. */
export function UpdateButton({
  updating,
  progress: { total, received },
  onClick,
}: UpdateButtonProps) {
  const { t } = useTranslation();
  if (!updating) return <AccentButton onClick={onClick}>{t('update.updateNow')}</AccentButton>;

  const percent = total > 0 ? (received / total) * 100 : 0;
  const style = {
    backgroundImage: `linear-gradient(to right, ${colors.accent} ${percent}%, #F4F4F4 ${percent}%)`,
    backgroundOrigin: 'border-box',
    color: percent > 35 ? 'white' : colors.text,
    cursor: 'progress',
  };
  return (
    <AccentButton disabled style={style}>
      {received < total
        ? t('update.downloading', { progress: percent.toFixed(2) })
        : t('update.installing')}
    </AccentButton>
  );
}
