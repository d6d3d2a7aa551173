import { makeStyles, mergeClasses } from '@fluentui/react-components';
import { Edit20Regular, ImageAdd24Regular } from '@fluentui/react-icons';
import { useAtom } from 'jotai';
import { useEffect, useState } from 'react';
import { useTranslation } from 'react-i18next';
import { icon_tool_action } from '~/artwork/icons';
import { readFile } from '~/bridge/files';
import {
  getToolbarLogo,
  isLogoFile,
  isToolbarLogoEnabled,
  logoUrl,
  setToolbarLogoEnabled,
} from '~/native/toolbar';
import { imageFileUrl } from '~/native/toolbar-logo';
import { toolbarLogo, toolbarLogoEnabled } from '~/state/toolbar';
import { colors } from '~/theme/colors';
import { loadImage } from '~/util/pictures';
import { pickImage } from '../settings/pick-image';
import { useToast } from '../settings/useToast';
import { CropDialog } from './CropDialog';
import { useOwnTexts } from './texts';

const largestPictureBytes = 2 * 1024 * 1024;

const useStyles = makeStyles({
  options: { display: 'flex', gap: '20px' },
  option: {
    position: 'relative',
    display: 'grid',
    placeItems: 'center',
    boxSizing: 'border-box',
    width: '51px',
    height: '51px',
    padding: 0,
    border: '2px solid transparent',
    borderRadius: '50%',
    backgroundColor: 'white',
    boxShadow: '0px 3px 9px 0px #00000014',
    color: colors.mutedText,
    cursor: 'pointer',
    ':hover': { border: `2px solid ${colors.accent}` },
    '&[aria-pressed="true"]': { border: `2px solid ${colors.accent}` },
    '&:not(:hover):not(:focus-visible) > span': { opacity: 0 },
  },
  builtIn: { position: 'absolute', left: '6px', top: '8px' },
  filling: {
    position: 'absolute',
    inset: 0,
    width: '100%',
    height: '100%',
    borderRadius: '50%',
    objectFit: 'cover',
  },
  overlay: {
    display: 'grid',
    placeItems: 'center',
    backgroundColor: 'rgba(0, 0, 0, 0.42)',
    color: 'white',
  },
});

async function loadPicture(path: string) {
  const address = await imageFileUrl(path);
  return loadImage(address).catch((error: unknown) => {
    URL.revokeObjectURL(address);
    throw error;
  });
}

/** The floating button's own image, or a round cut-out of a picture of the user's. */
export function LogoChoice() {
  const { t } = useTranslation();
  const ownTexts = useOwnTexts();
  const styles = useStyles();
  const toast = useToast();
  const [logo, setLogo] = useAtom(toolbarLogo);
  const [enabled, setEnabled] = useAtom(toolbarLogoEnabled);
  const [picture, setPicture] = useState<HTMLImageElement>();
  const customChosen = enabled && Boolean(logo);

  useEffect(() => {
    void getToolbarLogo().then(setLogo);
    void isToolbarLogoEnabled().then(setEnabled);
  }, [setLogo, setEnabled]);
  useEffect(() => picture && (() => URL.revokeObjectURL(picture.src)), [picture]);

  /** False when the file cannot be read as a picture. */
  async function crop(path: string) {
    try {
      if ((await readFile(path)).length > largestPictureBytes) toast('error', ownTexts.sizeLimit);
      else setPicture(await loadPicture(path));
    } catch (error) {
      console.error(error);
      toast('error', t('common.imageLoadFailed'));
      return false;
    }
    return true;
  }

  async function pick() {
    const path = await pickImage(t('settings.floatingBall.logo.imageFiles'));
    if (path) await crop(path);
  }

  const choose = (custom: boolean) => setToolbarLogoEnabled(custom).then(() => setEnabled(custom));

  async function clickCustom() {
    if (!logo) await pick();
    else if (!enabled) await choose(true);
    // Another picture is chosen from the crop dialog, so a lost file must not bar the way to it.
    else if (isLogoFile(logo) && !(await crop(logo))) await pick();
  }

  return (
    <div className={styles.options}>
      <button
        className={styles.option}
        title={t('settings.floatingBall.logo.default')}
        aria-pressed={!customChosen}
        onClick={() => choose(false)}
      >
        <img className={styles.builtIn} src={icon_tool_action} width={36} height={33} alt="" />
      </button>
      <button
        className={styles.option}
        title={t('settings.floatingBall.logo.custom')}
        aria-pressed={customChosen}
        onClick={clickCustom}
      >
        {logo ? (
          <img className={styles.filling} src={logoUrl(logo)} alt="" />
        ) : (
          <ImageAdd24Regular />
        )}
        {customChosen && (
          <span className={mergeClasses(styles.filling, styles.overlay)}>
            <Edit20Regular />
          </span>
        )}
      </button>
      {picture && (
        <CropDialog
          picture={picture}
          onPickAnother={pick}
          onSaved={(path) => {
            setLogo(path);
            setEnabled(true);
          }}
          onClose={() => setPicture(undefined)}
        />
      )}
    </div>
  );
}
