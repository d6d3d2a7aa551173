import { Button, Field, Input, Label, makeStyles } from '@fluentui/react-components';
import { useSetAtom } from 'jotai';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { localFileUrl } from '~/bridge/files';
import type { TextKey } from '~/i18n';
import { deleteUserSkin, saveUserSkin, type UserSkin } from '~/native/user-skins';
import { userSkinsAtom } from '~/state/cursor';
import { AccentButton } from '~/theme/AccentButton';
import { colors } from '~/theme/colors';
import { Modal, Question } from '../settings/Modal';
import { useToast } from '../settings/useToast';
import { HotspotDialog } from './HotspotDialog';
import { ImageSlot } from './ImageSlot';

export interface EditedSkin {
  id: string;
  skin: UserSkin;
}

const slots = [
  { image: 'normal', label: 'settings.mouseskin.defaultState' },
  { image: 'left', label: 'settings.mouseskin.leftClick' },
  { image: 'right', label: 'settings.mouseskin.rightClick' },
] as const;

const newSkin = { name: '', size: 0, normal: '', left: '', right: '' };
const newHotspot = { x: 0.1, y: 0.1 };

const hotspotOf = ({ offset, size }: UserSkin) => ({ x: offset.x / size, y: offset.y / size });

const useStyles = makeStyles({
  form: { display: 'grid', gap: '8px' },
  imagesLabel: { marginTop: '8px' },
  slots: { display: 'flex', justifyContent: 'space-between', gap: '16px' },
  hint: { color: colors.mutedText, fontSize: '12px' },
});

/** Makes a skin from image files, or changes or deletes the `edited` one. */
export function SkinEditor({ edited, onClose }: { edited?: EditedSkin; onClose(): void }) {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const setUserSkins = useSetAtom(userSkinsAtom);
  // Chosen once, so that saving again after a failure goes to the same folder.
  const [id] = useState(() => edited?.id ?? crypto.randomUUID());
  const [draft, setDraft] = useState<typeof newSkin>(edited?.skin ?? newSkin);
  const [hotspot, setHotspot] = useState(edited ? hotspotOf(edited.skin) : newHotspot);
  const [dialog, setDialog] = useState<'hotspot' | 'delete'>();
  const [busy, setBusy] = useState(false);
  const closeDialog = () => setDialog(undefined);

  /** Closes the editor once the work is done; after a failure it stays usable. */
  async function finishWith(work: () => Promise<void>, failure: TextKey) {
    setBusy(true);
    try {
      await work();
      onClose();
    } catch (error) {
      console.error(error);
      toast('error', t(failure));
      setBusy(false);
    }
  }

  async function save() {
    const offset = { x: hotspot.x * draft.size, y: hotspot.y * draft.size };
    const stored = await saveUserSkin(id, {
      ...draft,
      encrypted: false,
      thumbnail: draft.normal,
      offset,
    });
    const item = { id, name: stored.name, thumbnail: localFileUrl(stored.thumbnail) };
    setUserSkins((list) =>
      edited ? list.map((other) => (other.id === id ? item : other)) : [item, ...list],
    );
  }

  async function remove() {
    closeDialog();
    await deleteUserSkin(id);
    setUserSkins((list) => list.filter((other) => other.id !== id));
    toast('success', t('settings.hotkey.deleteSuccess'));
  }

  return (
    <Modal
      title={t(edited ? 'settings.mouseskin.edit.tooltip' : 'settings.mouseskin.upload.title')}
      style={{ maxWidth: 480 }}
      busy={busy}
      onClose={onClose}
      actions={
        <>
          <Button disabled={busy} onClick={edited ? () => setDialog('delete') : onClose}>
            {t(edited ? 'common.delete' : 'common.cancel')}
          </Button>
          <AccentButton
            disabled={busy || !draft.name || !draft.normal}
            onClick={() => finishWith(save, 'settings.mouseskin.saveFailed')}
          >
            {t(edited ? 'common.save' : 'common.confirm')}
          </AccentButton>
        </>
      }
    >
      <div className={styles.form}>
        <Field required label={t('settings.mouseskin.skinName')}>
          <Input
            autoComplete="off"
            placeholder={t('settings.mouseskin.enterSkinName')}
            value={draft.name}
            onChange={(_, { value }) => setDraft((before) => ({ ...before, name: value }))}
          />
        </Field>
        <Label className={styles.imagesLabel}>{t('settings.mouseskin.skinImages')}</Label>
        <div className={styles.slots}>
          {slots.map(({ image, label }) => (
            <ImageSlot
              key={image}
              label={t(label)}
              initialPath={draft[image]}
              onAccept={(path, size) => setDraft((before) => ({ ...before, [image]: path, size }))}
              {...(image === 'normal'
                ? { required: true, onSetFocus: () => setDialog('hotspot') }
                : { disabled: !draft.normal })}
            />
          ))}
        </div>
        <span className={styles.hint}>{t('settings.mouseskin.imageRequirements')}</span>
      </div>
      {dialog === 'hotspot' && (
        <HotspotDialog
          image={draft.normal}
          hotspot={hotspot}
          onConfirm={setHotspot}
          onClose={closeDialog}
        />
      )}
      {dialog === 'delete' && (
        <Question
          title={t('settings.mouseskin.confirmDelete')}
          text={t('settings.mouseskin.deleteWarning')}
          onClose={closeDialog}
          onConfirm={() => finishWith(remove, 'settings.mouseskin.deleteFailed')}
        />
      )}
    </Modal>
  );
}
