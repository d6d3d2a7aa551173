import {
  createRootRoute,
  createRoute,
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

export const routeTree = root.addChildren([
  page(root, '/', () => import('./index')),
  page(root, '/canvas', () => import('./canvas')),
  page(root, '/countdown', () => import('./countdown')),
  page(root, '/cursor', () => import('./cursor')),
  page(root, '/toolbar', () => import('./toolbar')),
  page(root, '/whiteboard', () => import('./whiteboard')),
]);
