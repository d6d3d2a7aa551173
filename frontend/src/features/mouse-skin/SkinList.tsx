import { Button, makeStyles, Tooltip } from '@fluentui/react-components';
import { AddRegular, Edit20Regular, ProhibitedRegular } from '@fluentui/react-icons';
import { useAtomValue } from 'jotai';
import { useState } from 'react';
import { useTranslation } from 'react-i18next';
import { builtinSkins } from '~/artwork/skins';
import { readUserSkin, type UserSkin } from '~/native/user-skins';
import { cursorAtom, userSkinsAtom } from '~/state/cursor';
import { useToast } from '../settings/useToast';
import { chooseSkin } from './choose-skin';
import { SkinCard } from './SkinCard';
import { SkinEditor, type EditedSkin } from './SkinEditor';

const shownNameLength = 8;

const useStyles = makeStyles({
  grid: {
    display: 'grid',
    gridTemplateColumns: 'repeat(auto-fill, minmax(148px, 1fr))',
    gap: '20px 16px',
  },
});

export function SkinList() {
  const { t } = useTranslation();
  const styles = useStyles();
  const toast = useToast();
  const chosenId = useAtomValue(cursorAtom);
  const userSkins = useAtomValue(userSkinsAtom);
  const [editor, setEditor] = useState<{ edited?: EditedSkin }>();

  async function withUserSkin(id: string, act: (skin: UserSkin) => unknown) {
    try {
      await act(await readUserSkin(id));
    } catch (error) {
      console.error(error);
      toast('error', t('settings.mouseskin.readFailed'));
    }
  }

  function edit(id: string) {
    if (id === chosenId) return toast('error', t('settings.mouseskin.edit.currentlyInUse'));
    return withUserSkin(id, (skin) => setEditor({ edited: { id, skin } }));
  }

  return (
    <div className={styles.grid}>
      <SkinCard
        name={t('settings.mouseskin.none')}
        picture={<ProhibitedRegular />}
        onClick={() => chooseSkin(null)}
      />
      <SkinCard
        name={t('settings.mouseskin.upload.title')}
        picture={<AddRegular />}
        onClick={() => setEditor({})}
      />
      {userSkins.map(({ id, name, thumbnail }) => (
        <SkinCard
          key={id}
          name={name.slice(0, shownNameLength)}
          picture={thumbnail}
          onClick={() =>
            withUserSkin(id, (skin) => chooseSkin({ id, skin: { ...skin, encrypted: false } }))
          }
          action={
            <Tooltip content={t('settings.mouseskin.edit.tooltip')} relationship="label" withArrow>
              <Button shape="circular" icon={<Edit20Regular />} onClick={() => edit(id)} />
            </Tooltip>
          }
        />
      ))}
      {builtinSkins.map((skin) => (
        <SkinCard
          key={skin.id}
          name={t(skin.name)}
          picture={skin.thumbnail}
          onClick={() => chooseSkin({ id: skin.id, skin: { ...skin, encrypted: true } })}
        />
      ))}
      {editor && <SkinEditor {...editor} onClose={() => setEditor(undefined)} />}
    </div>
  );
}
