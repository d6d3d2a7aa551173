const dark = { normal: '#1a1a1a', muted: 'rgba(0,0,0,0.65)' };
const light = { normal: '#ffffff', muted: 'rgba(255,255,255,0.85)' };

/** The text colours that can be read on a colour written as #rgb or #rrggbb. */
export function foregroundOn(color: string) {
  const digits = /^#?([\da-f]{3}|[\da-f]{6})$/i.exec(color)?.[1];
  if (!digits) return dark;
  const rgb = parseInt(digits.length === 3 ? digits.replace(/./g, '$&$&') : digits, 16);
  const luminance = 0.299 * (rgb >> 16) + 0.587 * ((rgb >> 8) & 255) + 0.114 * (rgb & 255);
  return luminance > 165 ? dark : light;
}
