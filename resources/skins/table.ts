/** The side of every skin image, in pixels. */
export const skinSize = 2000;

/** The built-in skins in the order of their list. `offset` is the hotspot, in image pixels. */
export const skinTable = [
  { id: 'dashubiao', name: 'cursor.largeMouse', offset: { x: 448, y: 184 } },
  { id: 'shou', name: 'cursor.hand', offset: { x: 248, y: 208 } },
  { id: 'gangbi', name: 'cursor.pen', offset: { x: 200, y: 104 } },
  { id: 'jiaobian', name: 'cursor.pointer', offset: { x: 88, y: 112 } },
  { id: 'qianbi', name: 'cursor.pencil', offset: { x: 248, y: 148 } },
  { id: 'fenbi', name: 'cursor.chalk', offset: { x: 384, y: 304 } },
  { id: 'yinfu', name: 'cursor.musicalNote', offset: { x: 488, y: 128 } },
  { id: 'maobi', name: 'cursor.brush', offset: { x: 272, y: 240 } },
  { id: 'feibiao', name: 'cursor.dart', offset: { x: 200, y: 136 } },
  { id: 'yumao', name: 'cursor.feather', offset: { x: 240, y: 168 } },
  { id: 'shiguan', name: 'cursor.testTube', offset: { x: 480, y: 280 } },
  { id: 'jian', name: 'cursor.sword', offset: { x: 392, y: 224 } },
  { id: 'zhentong', name: 'cursor.syringe', offset: { x: 232, y: 200 } },
  { id: 'huatong', name: 'cursor.microphone', offset: { x: 328, y: 336 } },
  { id: 'diguan', name: 'cursor.dropper', offset: { x: 432, y: 256 } },
  { id: 'sanjiaoxing', name: 'cursor.triangle', offset: { x: 288, y: 240 } },
  { id: 'jianbihuagangbi', name: 'cursor.sketchPen', offset: { x: 336, y: 240 } },
  { id: 'tanghulu', name: 'cursor.candiedHawthorn', offset: { x: 408, y: 280 } },
  { id: 'jinshumobang', name: 'cursor.metalWand', offset: { x: 368, y: 240 } },
  { id: 'muzhimobang', name: 'cursor.woodenWand', offset: { x: 280, y: 264 } },
  { id: 'xiannvbang', name: 'cursor.fairyWand', offset: { x: 464, y: 272 } },
  { id: 'huojian', name: 'cursor.rocket', offset: { x: 440, y: 280 } },
  { id: 'hongdian', name: 'cursor.redDot', offset: { x: 1000, y: 1000 } },
  { id: 'huangdian', name: 'cursor.yellowDot', offset: { x: 1000, y: 1000 } },
  { id: 'quan', name: 'cursor.circle', offset: { x: 1000, y: 1000 } },
  { id: 'wyfeng', name: 'cursor.microsoftStyle', offset: { x: 172, y: 72 } },
] as const;
