export const hiddenScrollBars = {
  scrollbarWidth: 'none',
  '::-webkit-scrollbar': { display: 'none' },
} as const;
