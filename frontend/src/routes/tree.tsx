import {
  createRootRoute,
  createRoute,
  Navigate,
  Outlet,
  type AnyRoute,
  type LazyRoute,
} from '@tanstack/react-router';

/** A route whose page module is loaded when the route is first entered. */
function page<Parent extends AnyRoute, Path extends string>(
  parent: Parent,
  path: Path,
  load: () => Promise<{ Route: LazyRoute<AnyRoute> }>,
) {
  const route = createRoute({ getParentRoute: () => parent, path });
  route.lazy(async () => (await load()).Route);
  return route;
}

const root = createRootRoute({ component: Outlet });

const SettingsLazyRoute = page(root, '/settings', () => import('./settings'));
const SettingsFeaturesLazyRoute = page(
  SettingsLazyRoute,
  '/features',
  () => import('./settings/features'),
);

const SettingsIndexRoute = createRoute({
  getParentRoute: () => SettingsLazyRoute,
  path: '/',
  component: () => <Navigate to="/settings/mouseskin" />,
});

const SettingsFeaturesIndexRoute = createRoute({
  getParentRoute: () => SettingsFeaturesLazyRoute,
  path: '/',
  component: () => <Navigate to="/settings/features/screenshot" />,
});

const IndexLazyRoute = page(root, '/', () => import('./index'));
const CanvasLazyRoute = page(root, '/canvas', () => import('./canvas'));
const CountdownLazyRoute = page(root, '/countdown', () => import('./countdown'));
const CursorLazyRoute = page(root, '/cursor', () => import('./cursor'));
const HotkeyconflictLazyRoute = page(root, '/hotkey_conflict', () => import('./hotkey_conflict'));
const ToolbarLazyRoute = page(root, '/toolbar', () => import('./toolbar'));
const UpdateLazyRoute = page(root, '/update', () => import('./update'));
const WhiteboardLazyRoute = page(root, '/whiteboard', () => import('./whiteboard'));

const SettingsAboutLazyRoute = page(SettingsLazyRoute, '/about', () => import('./settings/about'));
const SettingsBasicLazyRoute = page(SettingsLazyRoute, '/basic', () => import('./settings/basic'));
const SettingsFloatingballLazyRoute = page(
  SettingsLazyRoute,
  '/floatingball',
  () => import('./settings/floatingball'),
);
const SettingsHotkeyLazyRoute = page(
  SettingsLazyRoute,
  '/hotkey',
  () => import('./settings/hotkey'),
);
const SettingsMoreLazyRoute = page(SettingsLazyRoute, '/more', () => import('./settings/more'));
const SettingsMouseskinLazyRoute = page(
  SettingsLazyRoute,
  '/mouseskin',
  () => import('./settings/mouseskin'),
);

const SettingsFeaturesCanvasLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/canvas',
  () => import('./settings/features/canvas'),
);
const SettingsFeaturesCountdownLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/countdown',
  () => import('./settings/features/countdown'),
);
const SettingsFeaturesMagnifierLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/magnifier',
  () => import('./settings/features/magnifier'),
);
const SettingsFeaturesScreenshotLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/screenshot',
  () => import('./settings/features/screenshot'),
);
const SettingsFeaturesSpotlightLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/spotlight',
  () => import('./settings/features/spotlight'),
);
const SettingsFeaturesWhiteboardLazyRoute = page(
  SettingsFeaturesLazyRoute,
  '/whiteboard',
  () => import('./settings/features/whiteboard'),
);

export const routeTree = root.addChildren([
  IndexLazyRoute,
  CanvasLazyRoute,
  CountdownLazyRoute,
  CursorLazyRoute,
  HotkeyconflictLazyRoute,
  SettingsLazyRoute.addChildren([
    SettingsAboutLazyRoute,
    SettingsBasicLazyRoute,
    SettingsFeaturesLazyRoute.addChildren([
      SettingsFeaturesCanvasLazyRoute,
      SettingsFeaturesCountdownLazyRoute,
      SettingsFeaturesMagnifierLazyRoute,
      SettingsFeaturesScreenshotLazyRoute,
      SettingsFeaturesSpotlightLazyRoute,
      SettingsFeaturesWhiteboardLazyRoute,
      SettingsFeaturesIndexRoute,
    ]),
    SettingsFloatingballLazyRoute,
    SettingsHotkeyLazyRoute,
    SettingsMoreLazyRoute,
    SettingsMouseskinLazyRoute,
    SettingsIndexRoute,
  ]),
  ToolbarLazyRoute,
  UpdateLazyRoute,
  WhiteboardLazyRoute,
]);
