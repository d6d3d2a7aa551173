import { join } from 'node:path';
import type { App } from '../support/app';
import { isNear, Picture, type Colour, type Point, type Rect } from '../support/picture';
import { until } from '../support/wait';

/** The colour that a point of the screen should have; nothing where any will do. */
export type View = (point: Point) => Colour | undefined;

// A monitor is no whole number of periods wide, so no two look the same.
const period = 140;
const wave = (position: number) => Math.abs((position % period) / period - 0.5) * 500;

/** Its colour tells where a point lies, so any shift or wrong magnification shows. */
export const pattern = ({ x, y }: Point): Colour => [wave(x), wave(y), 128];

export const magnified =
  (centre: Point, level: number): View =>
  ({ x, y }) => {
    const source = (at: number, fixed: number) => fixed + (at + 0.5 - fixed) / level - 0.5;
    return pattern({ x: source(x, centre.x), y: source(y, centre.y) });
  };

function circle(centre: Point, radius: number, inside: View, outside: View): View {
  return (point) => {
    const beyond = Math.hypot(point.x + 0.5 - centre.x, point.y + 0.5 - centre.y) - radius;
    if (Math.abs(beyond) < 1) return undefined;
    return beyond < 0 ? inside(point) : outside(point);
  };
}

export const lens = (centre: Point, radius: number, level: number) =>
  circle(centre, radius, magnified(centre, level), pattern);

export const veil = (centre: Point, radius: number, alpha: number, beneath: View = pattern) =>
  circle(centre, radius, beneath, (point) => beneath(point)?.map((c) => c * (1 - alpha)) as Colour);

const contains = ({ x, y, width, height }: Rect, point: Point) =>
  point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;

export const except =
  (view: View, ...areas: Rect[]): View =>
  (point) =>
    areas.some((area) => contains(area, point)) ? undefined : view(point);

/** Fails with the first point at which the picture of `area` is not the view. */
export function checkPicture(picture: Picture, area: Rect, view: View) {
  for (let y = 0; y < area.height; y += 5) {
    for (let x = 0; x < area.width; x += 5) {
      const [seen, wanted] = [picture.pixel(x, y), view({ x: area.x + x, y: area.y + y })];
      if (wanted && !isNear(seen, wanted, 5))
        throw new Error(`${x}, ${y} is ${seen}, not ${wanted.map(Math.round)}`);
    }
  }
}

export const firstMonitor = { x: 0, y: 0, width: 1920, height: 1080 };
/** The tray's rows, which the pattern does not cover under Wine. */
export const tray = { x: 0, y: 0, width: Infinity, height: 24 };

const skinColour: Colour = [255, 0, 255];
const skinSide = 60;

/** The running program with a skin on its pointer, over the pattern. */
export class Stage {
  private pointer = { x: 0, y: 0 };

  private constructor(
    readonly app: App,
    private readonly underWine: boolean,
  ) {}

  static async set(app: App, underWine: boolean) {
    const { width, height } = await app.desktop.screenshot();
    await app.setBackground(new Picture(width, height, (x, y) => pattern({ x, y })));
    const file = join(app.desktop.folder, 'skin.png');
    new Picture(skinSide, skinSide, () => skinColour).save(file);

    const stage = new Stage(app, underWine);
    const image = app.nativePath(file);
    const images = { normal: image, left: image, right: image };
    await stage.call('set_skin', {
      data: { encrypted: false, ...images, offset_x: 0, offset_y: 0, size: skinSide },
    });
    await stage.call('set_skin_size', { size: skinSide });
    await stage.call('set_skin_opacity', { opacity: 1 });
    await stage.call('set_skin_always_visible', { visible: true });
    await app.page('canvas');
    await stage.move({ x: 600, y: 400 });
    await stage.untilSkinShows();
    return stage;
  }

  async call(command: string, args?: object) {
    return (await this.app.page('toolbar')).call(command, args);
  }

  async move(to: Point) {
    await this.app.desktop.move(to);
    return (this.pointer = to);
  }

  untilSkinShows() {
    const { x, y } = this.pointer;
    return this.app.desktop.untilScreen('the skin', (screen) =>
      isNear(screen.pixel(x + skinSide - 10, y + skinSide - 10), skinColour),
    );
  }

  /** Waits until the monitor shows `view`, apart from the tray, the pointer and its skin. */
  private untilScreenIs(view: View, monitor: Rect) {
    const [x, y, side] = [this.pointer.x - 16, this.pointer.y - 16, skinSide + 20];
    const visible = except(view, tray, { x, y, width: side, height: side });
    return until('the picture', async () => {
      checkPicture((await this.app.desktop.screenshot()).crop(monitor), monitor, visible);
      return true;
    });
  }

  /** For a view that covers the toolbar, which Wine may keep above it all the same. */
  untilShows(view: View, monitor = firstMonitor) {
    return this.underWine
      ? this.untilShowsWithToolbar(view, monitor)
      : this.untilScreenIs(view, monitor);
  }

  async untilShowsWithToolbar(view: View, monitor = firstMonitor) {
    return this.untilScreenIs(except(view, await this.app.window('toolbar')), monitor);
  }

  async untilClosed(label: string) {
    await this.app.untilGone(label);
    await this.untilShowsWithToolbar(pattern);
  }
}
