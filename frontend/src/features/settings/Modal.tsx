import {
  Button,
  Dialog,
  DialogActions,
  DialogBody,
  DialogContent,
  DialogSurface,
  DialogTitle,
} from '@fluentui/react-components';
import { Dismiss24Regular } from '@fluentui/react-icons';
import type { CSSProperties, ReactNode } from 'react';
import { useTranslation } from 'react-i18next';
import { AccentButton } from '~/theme/AccentButton';
import { defaultFrameRadius } from '~/theme/WindowFrame';

interface ModalProps {
  title: string;
  actions: ReactNode;
  children: ReactNode;
  onClose(): void;
  /** An alert has no close button, and a click beside it does not close it. */
  alert?: boolean;
  /** Nothing closes the dialog meanwhile. */
  busy?: boolean;
  style?: CSSProperties;
}

/** A dialog that is open for as long as it is rendered. */
export function Modal({ title, actions, children, onClose, alert, busy, style }: ModalProps) {
  const { t } = useTranslation();
  const closeButton = (
    <Button
      appearance="subtle"
      style={{ position: 'absolute', top: 22, right: 20 }}
      aria-label={t('common.close')}
      icon={<Dismiss24Regular />}
      disabled={busy}
      onClick={onClose}
    />
  );
  return (
    <Dialog open modalType={alert ? 'alert' : 'modal'} onOpenChange={() => busy || onClose()}>
      <DialogSurface
        style={{ borderRadius: defaultFrameRadius, ...style }}
        // The window's corners are see-through, and must not be dimmed.
        backdrop={{ appearance: 'dimmed', style: { borderRadius: defaultFrameRadius } }}
      >
        <DialogBody>
          <DialogTitle action={null} style={{ paddingRight: 40 }}>
            {title}
          </DialogTitle>
          <DialogContent>{children}</DialogContent>
          <DialogActions fluid style={{ marginTop: 8 }}>
            {actions}
          </DialogActions>
          {/* It comes last so that the focus starts in the dialog's content. */}
          {!alert && closeButton}
        </DialogBody>
      </DialogSurface>
    </Dialog>
  );
}

interface QuestionProps extends Pick<ModalProps, 'title' | 'onClose' | 'alert'> {
  text: string;
  onConfirm(): unknown;
}

export function Question({ text, onConfirm, ...modal }: QuestionProps) {
  const { t } = useTranslation();
  return (
    <Modal
      {...modal}
      style={{ maxWidth: 440 }}
      actions={
        <>
          <Button onClick={modal.onClose}>{t('common.cancel')}</Button>
          <AccentButton onClick={onConfirm}>{t('common.confirm')}</AccentButton>
        </>
      }
    >
      <span style={{ whiteSpace: 'pre-line' }}>{text}</span>
    </Modal>
  );
}
