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

const settings = page(root, '/settings', () => import('./settings'));
const features = page(settings, '/features', () => import('./settings/features'));

const SettingsIndexRoute = createRoute({
  getParentRoute: () => settings,
  path: '/',
  component: () => <Navigate to="/settings/mouseskin" />,
});

const SettingsFeaturesIndexRoute = createRoute({
  getParentRoute: () => features,
  path: '/',
  component: () => <Navigate to="/settings/features/screenshot" />,
});

export const routeTree = root.addChildren([
  page(root, '/', () => import('./index')),
  page(root, '/canvas', () => import('./canvas')),
  page(root, '/countdown', () => import('./countdown')),
  page(root, '/cursor', () => import('./cursor')),
  page(root, '/hotkey_conflict', () => import('./hotkey_conflict')),
  settings.addChildren([
    page(settings, '/about', () => import('./settings/about')),
    page(settings, '/basic', () => import('./settings/basic')),
    features.addChildren([
      page(features, '/canvas', () => import('./settings/features/canvas')),
      page(features, '/countdown', () => import('./settings/features/countdown')),
      page(features, '/magnifier', () => import('./settings/features/magnifier')),
      page(features, '/screenshot', () => import('./settings/features/screenshot')),
      page(features, '/spotlight', () => import('./settings/features/spotlight')),
      page(features, '/whiteboard', () => import('./settings/features/whiteboard')),
      SettingsFeaturesIndexRoute,
    ]),
    page(settings, '/floatingball', () => import('./settings/floatingball')),
    page(settings, '/hotkey', () => import('./settings/hotkey')),
    page(settings, '/more', () => import('./settings/more')),
    page(settings, '/mouseskin', () => import('./settings/mouseskin')),
    SettingsIndexRoute,
  ]),
  page(root, '/toolbar', () => import('./toolbar')),
  page(root, '/update', () => import('./update')),
  page(root, '/whiteboard', () => import('./whiteboard')),
]);
