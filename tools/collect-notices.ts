// Collects the licences of everything that is built into the Windows programs.
// Usage: collect-notices <file to write>
import { existsSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [output] = process.argv.slice(2);
if (!output) throw new Error('usage: collect-notices <output>');

const read = (path: string) => readFileSync(path, 'utf8').trim();

const debianPackages = [
  'libbrotli1',
  'libexpected-dev',
  'libfmt-dev',
  'libgcrypt-mingw-w64-dev',
  'libgpg-error-mingw-w64-dev',
  'libspdlog-dev',
  'nlohmann-json3-dev',
  'mingw-w64-common',
  'gcc-mingw-w64-base',
];
const commonLicences = ['Apache-2.0', 'GPL-3', 'LGPL-2.1'];

interface Lock {
  packages: Record<string, { version: string; license?: string; dev?: boolean }>;
}

function npmNotices() {
  return Object.entries((JSON.parse(read('package-lock.json')) as Lock).packages)
    .filter(([folder, { dev }]) => folder && !dev && existsSync(folder))
    .map(([folder, { version, license = 'see its package' }]) => {
      const files = readdirSync(folder).filter((name) => /^(licen[cs]e|notice)/i.test(name));
      return {
        name: `${folder.split('node_modules/').at(-1)} ${version}`,
        text: files.map((name) => read(join(folder, name))).join('\n\n') || `Licence: ${license}`,
      };
    });
}

const notices = [
  ...debianPackages.map((name) => ({ name, text: read(`/usr/share/doc/${name}/copyright`) })),
  ...npmNotices(),
  { name: 'Fonts: IBM Plex and Shantell Sans', text: read('packaging/font-licences.txt') },
  ...commonLicences.map((name) => ({ name, text: read(`/usr/share/common-licenses/${name}`) })),
];

const rule = '='.repeat(80);
writeFileSync(
  output,
  ['GlintPoint contains the following software of others.']
    .concat(notices.map(({ name, text }) => `${rule}\n${name}\n${rule}\n\n${text}`))
    .join('\n\n')
    .replace(/\r?\n/g, '\r\n'),
);
