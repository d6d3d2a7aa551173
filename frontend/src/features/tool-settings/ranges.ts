export const magnificationRange = { min: 1.25, max: 4, step: 0.25 };

/** The width of the magnifier's lens or of the spotlight's circle. */
export const areaSizeRange = {
  min: 100,
  max: 800,
  unit: 'px',
  tooltip: (size: number) => `${size}px`,
};
