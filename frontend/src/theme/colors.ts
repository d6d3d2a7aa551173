/** The pages' own colours, beside those of the Fluent theme. */
export const colors = {
  accent: '#E3AF86',
  accentTint: '#E3AF861A',
  text: '#222222',
  mutedText: '#B0B0B0',
  divider: '#FAFAFA',
};
