import lessThan from 'semver/functions/lt';
import { host } from '~/bridge/host';

const patienceMs = 10_000;

/** Whether `version` is no longer supported. A manifest that cannot be had or read forces nothing. */
export async function isBelowMinimumVersion(version: string): Promise<boolean> {
  try {
    const response = await fetch(`https://${host().settings.staticHost}/manifest/manifest.json`, {
      cache: 'no-store',
      signal: AbortSignal.timeout(patienceMs),
    });
    const manifest = (await response.json()) as { min_version: string };
    return response.ok && lessThan(version, manifest.min_version);
  } catch (error) {
    console.error('Cannot read the minimum version:', error);
    return false;
  }
}
