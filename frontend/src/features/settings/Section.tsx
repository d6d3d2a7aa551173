import { InfoLabel, makeStyles, mergeClasses } from '@fluentui/react-components';
import { createContext, useContext, useId, type ReactNode } from 'react';
import { colors } from '~/theme/colors';

const useStyles = makeStyles({
  sections: { display: 'flex', flexDirection: 'column', gap: '48px' },
  section: { display: 'flex', flexDirection: 'column', gap: 'var(--section-gap)', minWidth: 0 },
  roomy: { '--section-gap': '24px' },
  compact: { '--section-gap': '12px' },
  large: { fontSize: '20px', fontWeight: 700, lineHeight: '28px' },
  medium: { fontSize: '18px', fontWeight: 500, lineHeight: '26px' },
  small: { fontSize: '16px', fontWeight: 500, lineHeight: '24px' },
  description: { margin: '8px 0 0', color: colors.mutedText, fontSize: '14px', lineHeight: '20px' },
});

/** A page's column of sections; `compact` sets each control closer to its title. */
export function Sections({ compact, children }: { compact?: boolean; children: ReactNode }) {
  const styles = useStyles();
  return (
    <div className={mergeClasses(styles.sections, compact ? styles.compact : styles.roomy)}>
      {children}
    </div>
  );
}

const TitleId = createContext<string | undefined>(undefined);

/** Spread onto a control to name it after its section. */
export const useSectionLabel = () => ({ 'aria-labelledby': useContext(TitleId) });

interface SectionProps {
  title: string;
  titleSize?: 'large' | 'medium' | 'small';
  /** Shown on request, behind a sign beside the title. */
  info?: string;
  /** Shown under the title. */
  description?: string;
  children: ReactNode;
}

export function Section({ title, titleSize = 'large', info, description, children }: SectionProps) {
  const styles = useStyles();
  const titleId = useId();
  return (
    <section className={styles.section}>
      <div>
        <InfoLabel
          label={{ id: titleId, className: styles[titleSize] }}
          info={info}
          infoButton={info ? { inline: false } : null}
        >
          {title}
        </InfoLabel>
        {description && <p className={styles.description}>{description}</p>}
      </div>
      <TitleId.Provider value={titleId}>{children}</TitleId.Provider>
    </section>
  );
}
