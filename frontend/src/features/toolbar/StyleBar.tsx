import { useAtomValue } from 'jotai';
import { useContext } from 'react';
import { useTranslation } from 'react-i18next';
import { dragRegion } from '~/bridge/window';
import { toolbarAtom } from '~/state/toolbar';
import {
  arrowheads,
  colors,
  fonts,
  lineStyles,
  shapesByDirection,
  sizes,
} from '../drawing/style-choices';
import { DirectionContext } from './direction';
import styles from './StyleBar.module.css';
import { IconChoices, IconPicker, LabelledChoice } from './StyleChoice';

const Separator = () => <div className={styles.separator} {...dragRegion} />;

export function StyleBar() {
  const { t } = useTranslation();
  const { tool } = useAtomValue(toolbarAtom);
  const direction = useContext(DirectionContext);

  return (
    <div className={styles.bar} {...dragRegion}>
      {tool === 'text' && <IconChoices field="font" ids={fonts} />}
      {tool === 'arrow' && <IconPicker field="arrowheadStartStyle" ids={arrowheads} />}
      {tool === 'arrow' && <IconPicker field="arrowheadEndStyle" ids={arrowheads} />}
      {tool === 'geo' && <IconPicker field="geo" ids={shapesByDirection[direction]} />}
      {(tool === 'text' || tool === 'arrow' || tool === 'geo') && <Separator />}

      {sizes.map(({ id, dot, label }) => (
        <LabelledChoice key={id} field="drawSize" id={id} label={t(label)}>
          <span className={styles.size} style={{ width: dot, height: dot }} />
        </LabelledChoice>
      ))}

      {tool !== 'highlight' && (
        <>
          <Separator />
          {lineStyles.map(({ id, border, label }) => (
            <LabelledChoice key={id} field="dashStyle" id={id} label={t(label)}>
              <span className={styles.line} style={{ borderStyle: border }} />
            </LabelledChoice>
          ))}
        </>
      )}

      <Separator />
      {colors.map(({ id, swatch }) => (
        <LabelledChoice key={id} field="drawColor" id={id} label={t(`toolbar.colors.${id}`)}>
          <span className={styles.color} style={{ background: swatch }} />
        </LabelledChoice>
      ))}
    </div>
  );
}
