import { readFileSync, writeFileSync } from 'node:fs';
import { PNG } from 'pngjs';

export interface Point {
  x: number;
  y: number;
}

export interface Rect extends Point {
  width: number;
  height: number;
}

export type Colour = [red: number, green: number, blue: number];

export const centreOf = ({ x, y, width, height }: Rect): Point => ({
  x: Math.round(x + width / 2),
  y: Math.round(y + height / 2),
});

export const isNear = (one: Colour, other: Colour, tolerance = 8) =>
  one.every((channel, index) => Math.abs(channel - other[index]!) <= tolerance);

/** A screenshot, or an image file. */
export class Picture {
  constructor(
    readonly width: number,
    readonly height: number,
    readonly pixel: (x: number, y: number) => Colour,
  ) {}

  static fromPng(path: string) {
    const { width, height, data } = PNG.sync.read(readFileSync(path));
    return new Picture(width, height, (x, y) => {
      const at = (y * width + x) * 4;
      return [data[at]!, data[at + 1]!, data[at + 2]!];
    });
  }

  /** From an X window dump with 32 bits to the pixel. */
  static fromXwd(dump: Buffer) {
    const field = (index: number) => dump.readUInt32BE(index * 4);
    const [start, stride] = [field(0) + field(19) * 12, field(12)];
    return new Picture(field(4), field(5), (x, y) => {
      const at = start + y * stride + x * 4;
      return [dump[at + 2]!, dump[at + 1]!, dump[at]!];
    });
  }

  crop({ x: left, y: top, width, height }: Rect) {
    return new Picture(width, height, (x, y) => this.pixel(left + x, top + y));
  }

  count(matches: (colour: Colour, x: number, y: number) => boolean) {
    let count = 0;
    for (let y = 0; y < this.height; y++) {
      for (let x = 0; x < this.width; x++) if (matches(this.pixel(x, y), x, y)) count++;
    }
    return count;
  }

  save(path: string) {
    const png = new PNG({ width: this.width, height: this.height });
    for (let y = 0; y < this.height; y++) {
      for (let x = 0; x < this.width; x++)
        png.data.set([...this.pixel(x, y), 255], (y * this.width + x) * 4);
    }
    writeFileSync(path, PNG.sync.write(png, { deflateLevel: 1, filterType: 1 }));
  }
}
