import { useSetAtom } from 'jotai';
import { useEffect, useState } from 'react';
import { getToolbarLook } from '~/native/toolbar';
import { toolbarLayoutAtom, type ToolbarDirection } from '~/state/toolbar';
import { fitToViewport } from './geometry';

const viewportSize = () => ({ width: window.innerWidth, height: window.innerHeight });

/** Follows the window's size and the toolbar's settings file. */
export function useToolbarWindow() {
  const [viewport, setViewport] = useState(viewportSize);
  const [direction, setDirection] = useState<ToolbarDirection>('horizontal');
  const [logo, setLogo] = useState<string | null>(null);
  const setLayout = useSetAtom(toolbarLayoutAtom);

  useEffect(() => {
    const mounted = new AbortController();
    const { signal } = mounted;

    async function readLook() {
      const look = await getToolbarLook().catch(() => null);
      if (signal.aborted) return;
      setDirection(look?.direction ?? 'horizontal');
      if (!look) return;
      setLayout(look.layout);
      setLogo(look.logoEnabled ? look.logo : null);
    }
    function onResize() {
      setViewport(viewportSize());
      void readLook();
    }
    function onDirectionChanged(event: Event) {
      const { detail } = event as CustomEvent<unknown>;
      if (detail === 'horizontal' || detail === 'vertical') setDirection(detail);
    }

    window.addEventListener('resize', onResize, { signal });
    window.addEventListener('toolbar-direction-changed', onDirectionChanged, { signal });
    window.addEventListener('toolbar-settings-changed', readLook, { signal });
    onResize();
    return () => mounted.abort();
  }, [setLayout]);

  return { direction, logo, ...fitToViewport(viewport, direction) };
}
