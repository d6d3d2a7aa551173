import type { ReactNode } from 'react';

export const defaultFrameRadius = 12;

/** The border and the round corners of a window that has no system frame. */
export function WindowFrame({
  children,
  borderRadius,
}: {
  children: ReactNode;
  borderRadius?: number;
}) {
  return (
    <div
      style={{
        width: '100vw',
        height: '100vh',
        maxWidth: '100vw',
        maxHeight: '100vh',
        borderRadius: borderRadius || defaultFrameRadius,
        border: '1px solid #ccc',
        overflow: 'hidden',
        boxSizing: 'border-box',
      }}
    >
      {children}
    </div>
  );
}
